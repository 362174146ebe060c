#pragma once
// Uses layers above it, and its own: both allowed.
#include "Window.h"
#include "draw/Picture.h"
#include "stats/Totals.h"
#include <QWidget>
