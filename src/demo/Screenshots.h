// SPDX-License-Identifier: MIT
// The --screenshot mode: each page shown in turn, its animation given a few ticks, then saved.
#pragma once

#include <string>

class TForm1;

// Shows Form, visits its five pages in order and saves each as Dir/page-N-NAME.png (N from 1; NAME
// the tab caption in lower case with dashes). After each page it prints "page N ready: FILE" and
// keeps the page on the screen HoldMilliseconds longer. Raises vcl::Exception when a file cannot be
// written.
void SaveScreenshots(TForm1& Form, const std::string& Dir, int HoldMilliseconds);
