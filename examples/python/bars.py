#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A spectrum-like bar display on an LED array, animated from a timer: PyQt6 and the qxledarray
module. Run it from a build with PYTHONPATH=build/python (or after make python):

    python3 examples/python/bars.py                      # a window
    python3 examples/python/bars.py --screenshot out.png # one picture, also without a display
"""
import argparse
import math
import os
import random
import sys

from PyQt6.QtCore import QTimer
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QApplication, QLabel, QVBoxLayout, QWidget

from qxledarray import QxLEDArrayWidget

COLUMNS, ROWS = 32, 16
# One colour per row from the bottom: green, then yellow, then red at the top, and a dark LED.
PALETTE = [QColor("#0a1a0a"), QColor("#20e040"), QColor("#f0e020"), QColor("#ff3020")]
DARK, GREEN, YELLOW, RED = range(4)


def level_colour(row_from_bottom):
    if row_from_bottom >= ROWS - 3:
        return RED
    return YELLOW if row_from_bottom >= ROWS - 7 else GREEN


class Spectrum(QWidget):
    """The window: the LED array and a caption; step() moves the bars one frame on."""

    def __init__(self):
        super().__init__()
        self.setWindowTitle("LED spectrum (PyQt6)")
        self.leds = QxLEDArrayWidget()
        self.leds.setNumColumns(COLUMNS)
        self.leds.setNumRows(ROWS)
        self.leds.setLedWidth(9)
        self.leds.setLedHeight(5)
        self.leds.setShape(QxLEDArrayWidget.ShapeType.stRoundRect)
        self.leds.setBackgroundColor(QColor("black"))
        self.leds.setShowHighlight(False)
        self.leds.setUsePalette(True)
        self.leds.setLedPalette(PALETTE)
        layout = QVBoxLayout(self)
        layout.addWidget(self.leds)
        layout.addWidget(QLabel("Spectrum-like bars from a timer, drawn with one repaint per frame"))
        self.phase = 0.0
        self.levels = [0.0] * COLUMNS
        self.peaks = [0.0] * COLUMNS
        self.random = random.Random(7)
        self.step()

    def target(self, column):
        """A made-up spectrum: low bands loud, two moving humps, a little noise."""
        x = column / COLUMNS
        hump = math.exp(-((x - 0.3 - 0.2 * math.sin(self.phase)) ** 2) / 0.01)
        hump2 = 0.6 * math.exp(-((x - 0.75 + 0.1 * math.cos(1.7 * self.phase)) ** 2) / 0.005)
        return min(1.0, 0.8 * (1 - x) * (0.6 + 0.4 * math.sin(3 * self.phase)) + hump + hump2
                   + 0.1 * self.random.random())

    def step(self):
        self.phase += 0.08
        self.leds.BeginUpdate()  # one repaint for the whole frame
        for column in range(COLUMNS):
            level = max(self.target(column), self.levels[column] - 0.06)  # bars fall slowly
            self.levels[column] = level
            self.peaks[column] = max(level, self.peaks[column] - 0.02)
            height = round(level * ROWS)
            peak = min(ROWS - 1, round(self.peaks[column] * ROWS))
            for row_from_bottom in range(ROWS):
                lit = row_from_bottom < height or row_from_bottom == peak
                state = level_colour(row_from_bottom) if lit else DARK
                self.leds.setLed(column, ROWS - 1 - row_from_bottom, PALETTE[state])
        self.leds.EndUpdate()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshot", metavar="PNG", help="write one picture of the window and quit")
    args = parser.parse_args()
    if args.screenshot and "QT_QPA_PLATFORM" not in os.environ and not os.environ.get("DISPLAY"):
        os.environ["QT_QPA_PLATFORM"] = "offscreen"
    app = QApplication(sys.argv[:1])
    window = Spectrum()
    if args.screenshot:
        for _ in range(40):  # a few frames in, so the peaks have something to show
            window.step()
        window.show()
        app.processEvents()
        if not window.grab().save(args.screenshot):
            sys.exit(f"cannot write {args.screenshot}")
        return 0
    timer = QTimer(window, interval=40)
    timer.timeout.connect(window.step)
    timer.start()
    window.show()
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
