// SPDX-License-Identifier: MIT
// Compiles only if the installed headers a Qt program includes leave the classic names free: each of
// these global declarations would clash with an enumerator, variable or function of the same name.
#include <QxLEDArrayWidget.h>
#include <qxLEDArrayControl.h>
#include <qxLEDFont.h>
#include <qxMarquee.h>

int btLowered, btNone, btRaised, stEllipse, stRectangle, stRoundRect, lsClassic, lsLit;
int TqxBevelTypeInfo, TqxShapeTypeInfo, TqxLEDStyleInfo, InvalidCodePoint, NextCodePoint;
int QxLEDArrayWidgetHost;
void Register(int);
