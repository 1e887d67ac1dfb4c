// The precompiled header of the test binaries: that of the libraries and GoogleTest's.
#pragma once

#include "bluegray_precompiled.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
