/*
 * Registers the sample records' fields and one enum's values by name for storage.
 */
#include "sample_records.h"

#include "platform/data/listing.h"

RECORD(Sailor, FIELDS(name, age, height, aboard));
RECORD(Crew, FIELDS(name, founded, captain, sailors));
ENUM(Ship::Rig, sloop, ketch);
RECORD(Ship, FIELDS(rig, miles, cook, formerRigs, ports, lockers, inTow));
