// SPDX-License-Identifier: MIT
// The LED ticker in Qt Quick: a clock and a scrolling message on two LED arrays, as
// examples/marquee does in C++. Run it with Qt's qml tool:
//   QML_IMPORT_PATH=build/qml qml examples/qml/main.qml   (or without the variable once installed)
import QtQuick
import QxLEDArray 1.3

Window {
    id: window
    width: panel.implicitWidth + 16
    height: panel.implicitHeight + 16
    visible: true
    color: "black"
    title: "LED ticker (Qt Quick)"

    readonly property color dark: "#3a2010"
    readonly property color amber: "#ffa000"
    readonly property string message: "+++ Welcome to the LED ticker in Qt Quick +++ Text in a 5 x 7 font, "
                                      + "\u00e0 la fa\u00e7on des enseignes: \u00e4\u00f6\u00fc \u00df \u00e9 "
                                      + "\u00f1, 21\u00b0C, 9,99 \u20ac   "
    property int position: 0   // the message column that enters at the right edge next
    property int messageWidth: 1

    Row {
        id: panel
        x: 8
        y: 8
        spacing: 8
        LEDArray {
            id: clock
            numColumns: 49; numRows: 9
            ledWidth: 5; ledHeight: 5; spacing: 1
            shape: LEDArray.stEllipse; showHighlight: false; bevelType: LEDArray.btNone
            backgroundColor: "black"; outlineColor: "black"
        }
        LEDArray {
            id: ticker
            numColumns: 120; numRows: 9
            ledWidth: 5; ledHeight: 5; spacing: 1
            shape: LEDArray.stEllipse; showHighlight: false; bevelType: LEDArray.btNone
            backgroundColor: "black"; outlineColor: "black"
        }
    }

    function fill(leds, color) {
        for (let row = 0; row < leds.numRows; ++row)
            for (let column = 0; column < leds.numColumns; ++column) leds.setLed(column, row, color)
    }

    // One column per tick: everything moves left, the free column on the right is cleared, and the
    // message is drawn again where it now stands (only its newest column is new).
    function step() {
        const last = ticker.numColumns - 1
        ticker.scroll(1, 0)
        for (let row = 0; row < ticker.numRows; ++row) ticker.setLed(last, row, dark)
        ticker.drawText(last - position, 1, message, amber)
        position = (position + 1) % messageWidth
    }

    function drawClock() {
        fill(clock, dark)
        clock.drawText(1, 1, Qt.formatTime(new Date(), "hh:mm:ss"), amber)
    }

    Component.onCompleted: {
        fill(ticker, dark)
        messageWidth = ticker.drawText(ticker.numColumns, 1, message, amber) // off the array: its width only
        drawClock()
    }
    Timer { interval: 40; running: true; repeat: true; onTriggered: window.step() }
    Timer { interval: 1000; running: true; repeat: true; onTriggered: window.drawClock() }
}
