#pragma once

// What nearly every component needs.

#include "platform/data/date_time.h"
#include "platform/data/listing.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "platform/math/shapes.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/scene.h"
