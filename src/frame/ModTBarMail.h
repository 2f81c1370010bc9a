#pragma once
// The mail form's toolbar TBMail: the mail commands, then four buttons that
// start outside programs or show information. The mail form's click handler
// tells the buttons apart by number (separators count).
namespace platform {
class Form;
class ImageList;
}

// Builds the bar once per load of the mail form; the bar is appended to.
// The pictures come from the form's image list "ImgList" (made and filled
// when the form lacks it or it is empty).
void ArmarTBMail(platform::Form& frm);

// Disables every button but the last six (separator, mail program, browser,
// separator, about box, manual); the activation then enables the commands
// that apply. A bar of six buttons or fewer is left alone.
void InhibirTBMail(platform::Form& frm);

// The 20 pictures of the mail form's image list, into an empty list.
void LlenarImgListMail(platform::ImageList& lista);
