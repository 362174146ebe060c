#pragma once
// Uses a layer below it by its path from the source folder.
#include "ui/Window.h"
#include <vector>
