#pragma once
// The toolkit layer: the small set of controls, drawing, files and services
// that the programs are written against.
#include "label.h"
#include "numberfile.h"
#include "paths.h"
#include "sound.h"
#include "surface.h"
#include "system.h"
#include "units.h"
#include "widgets.h"
