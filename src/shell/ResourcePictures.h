#pragma once

#include "platform/Bitmap.h"
#include "platform/window/Icon.h"
#include "resources/IndexedPicture.h"

// The 16-colour pictures of the resources as the window system draws them.
platform::Bitmap BitmapOf(const IndexedPicture& picture);
platform::Icon IconOf(const IndexedPicture& picture);
