#include "ui/settings/TarifyPage.h"
#include <gtest/gtest.h>
