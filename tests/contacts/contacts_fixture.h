#pragma once
// The contacts form over a fresh program folder: the real main window and
// frame procedures, the fake seams, and a category filled with the contacts
// a test asks for.
#include "contacts/FrmAdmCnt.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"
#include "platform/services/messagebox.h"

#include <QMap>
#include <QString>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Toolbar;
}

// One contact to store: identifier, surname, first name and any other
// field by name (texts, dates as QDate, flags as bool).
struct Contacto {
    QString ident;
    QString apellido;
    QString nombre;
    QMap<QString, QVariant> otros = {};
};

class ContactsTest : public ProgramFolderFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the contacts in the category's file (Ids/<categoria>.mdb).
    void guardar(const QList<Contacto>& contactos, const QString& categoria = QStringLiteral("General"));
    // A fresh connection to a category's file, or to the main database.
    db::Database categoria(const QString& nombre = QStringLiteral("General"));
    db::Database principal();
    // One value of a stored contact; an invalid QVariant when there is no
    // such contact.
    QVariant valor(const QString& ident, const QString& campo);
    int cantidadContactos();

    // Opens the contacts form on the category as the Archivo menu does.
    FrmAdmCntForm& abrir(const QString& categoria = QStringLiteral("GENERAL"));

    QPushButton* boton(const char* nombre);
    QLineEdit* caja(const char* nombre);
    QLabel* etiqueta(const char* nombre);
    platform::Toolbar* barra(const char* nombre);
    // A click on a button of one of the form's toolbars.
    void pulsar(const char* barra, int indice);
    // The surname of the contact the form shows.
    QString actual();
    QString estado();

    testing_support::FakeServices fakes;
    FrmAdmCntForm* form = nullptr;
};
