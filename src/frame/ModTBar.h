#pragma once
// The four toolbars of every module form: the record commands (TBar), the
// consultations (TBarCons), the switch to the other modules (TBarMod) and the
// accessories (TBarAcc). Buttons are numbered from 1 in the order added,
// separators included; the forms' click handlers tell them apart by that
// number alone, so the order below must never change.
//
// The bars take their pictures from three image lists of the main window,
// found by name ("ImgListMod16", "ImgList", "ImgListAcc"). A list that the
// main window lacks is made on it, and an empty one is filled, so the bars
// always have their pictures.
#include "frame/module_form.h" // VentanaPrincipal
#include <QString>

class QObject;

namespace platform {
class Form;
class ImageList;
class Toolbar;
}

// Called by each module form's load, in this order, once per load: the bars
// are appended to, never emptied.
void ArmarTBar(platform::Form& frm, platform::Form* mdi);
void ArmarTBarAcc(platform::Form& frm, platform::Form* mdi);
void ArmarTBarMod(platform::Form& frm, platform::Form* mdi);
void ArmarTBarCons(platform::Form& frm, platform::Form* mdi);
// The same with the screen's width given (twips): buttons 13 and 14 are
// shown only on a screen wider than 12000 twips.
void ArmarTBarCons(platform::Form& frm, platform::Form* mdi, int anchoPantalla);

// The record bar of each module, called by ArmarTBar after it has set the
// bar's image list.
void ArmarTBarCnt(platform::Form& frm);
void ArmarTBarActiv(platform::Form& frm);
void ArmarTBarAniv(platform::Form& frm);
void ArmarTBarAdm(platform::Form& frm);
void ArmarTBarMat(platform::Form& frm);

// Fill an empty image list with the pictures of the module switch (5), the
// record commands (21) or the consultations and accessories (26). The main
// window may call them when it makes its lists.
void LlenarImgListMod16(platform::ImageList& lista);
void LlenarImgList(platform::ImageList& lista);
void LlenarImgListAcc(platform::ImageList& lista);

// The named image list of the main window (filled when empty, made when
// missing); with no main window, a filled list owned by `dueno`.
platform::ImageList* ImagenesTBar(platform::Form* mdi, const QString& nombre, QObject* dueno);


