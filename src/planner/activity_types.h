#pragma once
// What an activity's type means to the planner: nine names have a picture
// of their own and seven of them a detail frame; every other name (the
// user's own types, "HACER HOY") gets the generic picture and no frame.
#include <QString>

// The detail frame (FrameTAct index 0 to 6) of a type, -1 for none. The
// name is compared after upper-casing.
int activityTypeFrame(const QString& tipo);

// The type's picture: its position in the planner's ImgListTablas.
int activityTypePicture(const QString& tipo);
