// SPDX-License-Identifier: MIT
// The graphics unit in one include: colours, graphics, bitmaps and the canvas.
#pragma once

#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Color.h"
#include "vcl/Graphic.h"
