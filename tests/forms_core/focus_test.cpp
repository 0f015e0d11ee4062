#include <gtest/gtest.h>

#include "forms/application.h"
TEST(Placeholder, Builds) { pp::Application app; SUCCEED(); }
