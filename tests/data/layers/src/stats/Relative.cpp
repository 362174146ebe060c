// Uses a layer below it by a path from its own folder.
#include "../draw/Picture.h"
#include "Totals.h"
