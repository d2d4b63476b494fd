# SPDX-License-Identifier: MIT
"""The Python module qxledarray: a real QWidget with Qt properties, signals and the state API, and
Python's rules for bad input (TypeError, IndexError, ValueError, OSError, RuntimeError)."""
import os
import sys
import tempfile
import unittest

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from PyQt6 import sip  # noqa: E402
from PyQt6.QtCore import QPoint, Qt  # noqa: E402
from PyQt6.QtGui import QColor, QImage  # noqa: E402
from PyQt6.QtTest import QSignalSpy, QTest  # noqa: E402
from PyQt6.QtWidgets import QApplication, QVBoxLayout, QWidget  # noqa: E402

from qxledarray import QxLEDArrayWidget  # noqa: E402

app = QApplication.instance() or QApplication(sys.argv)


class Widget(unittest.TestCase):
    def setUp(self):
        self.leds = QxLEDArrayWidget()
        self.leds.setNumColumns(5)
        self.leds.setNumRows(3)

    def tearDown(self):
        if not sip.isdeleted(self.leds):
            sip.delete(self.leds)

    def test_is_a_widget_in_a_layout(self):
        window = QWidget()
        QVBoxLayout(window).addWidget(self.leds)
        self.assertIsInstance(self.leds, QWidget)
        self.assertIs(self.leds.parentWidget(), window)
        self.assertEqual(self.leds.sizeHint(), self.leds.minimumSizeHint())
        self.leds.setParent(None)

    def test_properties_by_name_and_notify_signals(self):
        spy = QSignalSpy(self.leds.numColumnsChanged)
        self.assertTrue(self.leds.setProperty("numColumns", 12))
        self.assertEqual(self.leds.property("numColumns"), 12)
        self.assertEqual(self.leds.numColumns(), 12)
        self.assertEqual(len(spy), 1)
        self.assertEqual(spy[0], [12])
        self.leds.setShape(QxLEDArrayWidget.ShapeType.stEllipse)
        self.assertEqual(self.leds.shape(), QxLEDArrayWidget.ShapeType.stEllipse)
        self.leds.setNumColumns(0)  # out of range: ignored, as in C++
        self.assertEqual(self.leds.numColumns(), 12)
        self.leds.setLedPalette([QColor("red"), QColor("lime")])
        self.assertEqual(self.leds.ledPalette(), [QColor("red"), QColor("lime")])

    def test_keywords_set_properties_and_connect_signals(self):
        clicks = []
        parent = QWidget()
        leds = QxLEDArrayWidget(parent, numColumns=7, backgroundColor=QColor("red"),
                                ledClicked=lambda column, row: clicks.append((column, row)))
        self.assertIs(leds.parentWidget(), parent)
        self.assertEqual((leds.numColumns(), leds.backgroundColor()), (7, QColor("red")))
        leds.ledClicked.emit(1, 2)
        self.assertEqual(clicks, [(1, 2)])
        self.assertEqual(QxLEDArrayWidget(numRows=0).numRows(), QxLEDArrayWidget().numRows())  # ignored
        cases = [dict(noSuchProperty=1), dict(ledPalette=5), dict(parent=5)]
        for keywords in cases:
            with self.subTest(keywords=keywords), self.assertRaises(TypeError):
                QxLEDArrayWidget(**keywords)
        sip.delete(parent)

    def test_state_round_trip(self):
        self.leds.setLed(4, 2, QColor(10, 20, 30))
        self.assertEqual(self.leds.led(4, 2), QColor(10, 20, 30))
        image = self.leds.toImage()
        other = QxLEDArrayWidget()
        other.setNumColumns(5)
        other.setNumRows(3)
        other.setLeds(image)
        self.assertEqual(other.led(4, 2), QColor(10, 20, 30))
        self.assertEqual(other.toImage(), image)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "states.bmp")
            self.leds.SaveToBitmap(path)
            other.setLed(4, 2, QColor("white"))
            other.LoadFromBitmap(path)
            self.assertEqual(other.led(4, 2), QColor(10, 20, 30))
            with self.assertRaises(OSError):
                other.LoadFromBitmap(os.path.join(folder, "missing.bmp"))
        sip.delete(other)

    def test_update_bracket_scroll_and_text(self):
        self.leds.BeginUpdate()
        for column in range(5):
            self.leds.setLed(column, 0, QColor("red") if column == 0 else QColor("black"))
        self.leds.EndUpdate()
        self.leds.Scroll(-1, 0)  # right by one, wrapping around
        self.assertEqual(self.leds.led(1, 0), QColor("red"))
        self.assertEqual(self.leds.drawText(0, 0, "A", QColor("lime")), 5)

    def test_click_signal(self):
        self.leds.show()
        self.assertTrue(QTest.qWaitForWindowExposed(self.leds))
        spy = QSignalSpy(self.leds.ledClicked)
        margin = self.leds.borderWidth() + self.leds.bevelWidth()
        pitch = self.leds.ledWidth() + self.leds.spacing()
        centre = QPoint(margin + 2 * pitch + 3, margin + 1 * pitch + 3)
        QTest.mouseClick(self.leds, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, centre)
        self.assertEqual(len(spy), 1)
        self.assertEqual(spy[0], [2, 1])

    def test_bad_input_raises(self):
        cases = [
            (TypeError, lambda: self.leds.setNumColumns("five")),
            (TypeError, lambda: self.leds.setLed(0, 0, [255, 0, 0])),
            (TypeError, lambda: self.leds.led("a", 0)),
            (TypeError, lambda: self.leds.setLeds("not an image")),
            (IndexError, lambda: self.leds.setLed(5, 0, QColor("red"))),
            (IndexError, lambda: self.leds.led(0, -1)),
            (ValueError, lambda: self.leds.setLeds(QImage())),
            (ValueError, lambda: self.leds.setLed(0, 0, QColor())),
        ]
        for error, call in cases:
            with self.subTest(error=error.__name__), self.assertRaises(error):
                call()
        self.assertEqual(self.leds.numColumns(), 5)

    def test_deleted_on_the_cpp_side(self):
        parent = QWidget()
        child = QxLEDArrayWidget(parent)
        sip.delete(parent)  # deletes the child in C++
        with self.assertRaises(RuntimeError):
            child.numColumns()


if __name__ == "__main__":
    unittest.main()
