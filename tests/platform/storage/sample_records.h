#pragma once

#include "platform/data/date_time.h"
#include "platform/data/list.h"
#include "platform/data/shared.h"

#include <string>

/// The records of data/nested-records.bin, which another implementation of the format wrote.
struct Sailor {
    std::string name;
    int age = 0;
    float height = 0;
    bool aboard = false;

    bool operator==(const Sailor&) const = default;
};

struct Crew {
    std::string name;
    platform::DateTime founded;
    platform::Shared<Sailor> captain;
    platform::List<platform::Shared<Sailor>> sailors;
};

/// Has every other kind of field that can be stored.
struct Ship {
    enum class Rig { sloop, ketch = 7 };

    Rig rig = Rig::sloop;
    std::int64_t miles = 0;
    Sailor cook;
    platform::List<Rig> formerRigs;
    platform::List<std::string> ports;
    platform::List<platform::List<bool>> lockers;
    platform::Shared<Ship> inTow;

    bool operator==(const Ship&) const = default;
};
