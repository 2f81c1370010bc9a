/*
 * Builds the mail form's TBMail toolbar from a fixed table of buttons and pictures, and can later
 * lock its mail commands. ArmarTBMail finds the form's ImgList, or makes one when the form has
 * none, and fills it through LlenarImgListMail. It then attaches the list to the bar and appends
 * 18 entries after any the bar already holds: 13 buttons and 5 separators. InhibirTBMail works
 * only by button position, counted from the start of the bar.
 */
#include "frame/ModTBarMail.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"

using platform::Form;
using platform::Toolbar;

void LlenarImgListMail(platform::ImageList& lista)
{
    // A list that already holds pictures is left untouched, so a second call adds no duplicates.
    // The picture numbers in ArmarTBMail's table are positions in the order below, so they match
    // only when the list was filled here.
    if (lista.Count() > 0)
        return;
    // Theme icon names; the position in this list, counting from 1, is the picture number the
    // buttons use.
    for (const char* n : {
             "mail-folder-inbox",    // 1 inbox
             "document-open",        // 2 open
             "document-new",         // 3
             "edit-cut",             // 4
             "edit-copy",            // 5
             "edit-paste",           // 6
             "edit-delete",          // 7
             "document-print",       // 8 print
             "edit-find",            // 9
             "document-save",        // 10 save
             "internet-mail",        // 11 mail program
             "internet-web-browser", // 12 browser
             "edit-undo",            // 13
             "mail-attachment",      // 14 attach
             "mail-send",            // 15 send
             "mail-message",         // 16 received messages
             "x-office-address-book", // 17 addresses
             "mail-reply-sender",    // 18 reply
             "help-about",           // 19 about box
             "help-contents",        // 20 manual
         })
        lista.Add(QString::fromLatin1(n));
}

void ArmarTBMail(Form& frm)
{
    auto* tb = platform::control<Toolbar>(frm, QStringLiteral("TBMail"));
    if (!tb)
        return;
    auto* lista = platform::control<platform::ImageList>(frm, QStringLiteral("ImgList"));
    if (!lista) {
        // The new list is owned by the form's window and given the name that was looked up, so the
        // form now has an ImgList.
        lista = new platform::ImageList(frm.window());
        lista->setObjectName(QStringLiteral("ImgList"));
    }
    LlenarImgListMail(*lista);
    tb->setImageList(lista);

    struct Boton {
        // A 0 in imagen adds a separator, which takes a button number like any other button.
        int imagen; // 0: separator
        const char* caption;
        const char* tooltip;
    };
    static const Boton botones[] = {
        {1, "B.Entra.", "Ver Bandeja de Entrada "},
        {0, "", ""},
        {2, "Abrir", "Abrir Documento"},
        {10, "Grabar", "Grabar "},
        {8, "Imprimir", "Imprimir "},
        {0, "", ""},
        {14, "Adjuntar", "Adjuntar Documentos "},
        {15, "Enviar", "Enviar / Reenviar "},
        {18, "Responder", "Responder / Reenviar"},
        {0, "", ""},
        {16, "L.Msg", "Ver Lista de e-mail Recibidos"},
        {17, "L.eMail", "Ver Lista de Direcciones"},
        {0, "", ""},
        {11, "E-Mail", "E-Mail (Outlook Express®)"},
        {12, "Internet", "Internet (Internet Explorer®)"},
        {0, "", ""},
        {19, "Info", "Acerca de Talven-H"},
        {20, "Manual", "Manual en pantalla para Talven-H"},
    };
    // Button numbers start at 1 and the bar is appended to. On an empty bar primero is 1, so
    // primero + 6 is entry 7, Adjuntar.
    const int primero = tb->ButtonCount() + 1;
    for (const Boton& b : botones) {
        if (b.imagen == 0)
            tb->AddButton(platform::tbrSeparator);
        else
            tb->AddButton(platform::tbrDefault, b.imagen, QString::fromUtf8(b.caption),
                          QString::fromUtf8(b.tooltip));
    }
    // Attachments are added from the compose window, not from the bar.
    tb->setButtonVisible(primero + 6, false);
}

void InhibirTBMail(Form& frm)
{
    auto* tb = platform::control<Toolbar>(frm, QStringLiteral("TBMail"));
    if (!tb)
        return;
    // On the 18-button bar this disables buttons 1 to 12. Buttons 13 to 18 stay as they are:
    // separator, E-Mail, Internet, separator, Info and Manual. With six buttons or fewer the loop
    // does not run.
    for (int i = 1; i <= tb->ButtonCount() - 6; ++i)
        tb->setButtonEnabled(i, false);
}
