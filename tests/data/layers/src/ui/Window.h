#pragma once
// Uses layers above it, and its own: both allowed.
#include "draw/Picture.h"
#include "stats/Totals.h"
#include "Window.h"
#include <QWidget>
