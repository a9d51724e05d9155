#pragma once
// A surface is a `DrawingContext` shared through counted handles; it lives as
// long as a handle refers to it.

#include "foundation/ref_ptr.h"

class DrawingContext;
using SurfaceHandle = CountedPtr<DrawingContext>;
