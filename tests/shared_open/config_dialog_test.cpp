// The settings file reached through the start form's shared file dialog.
#include "platform/services/common_dialog.h"
#include "platform/services/messagebox.h"
#include "shared/ModConfig.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QFile>

namespace {

// Checks LeerConfig and GrabarConfig against one shared CommonDialog on a program folder fixture.
// Reading replaces the dialog's filter, index, folder and file name with its own presets and never
// shows a request. Writing asks through the fake services and sets its presets only when
// confirmed. A user name saved this way comes back on the next read.
class ConfigDialogTest : public ProgramFolderFixture {
protected:
    testing_support::FakeServices services;
    platform::CommonDialog dialogo;
};

TEST_F(ConfigDialogTest, ReaderAndWriterLeaveTheirPresetsOnTheDialog)
{
    dialogo.Filter = "Imagenes|*.jpg|";
    dialogo.FilterIndex = 2;
    LeerConfig(dialogo);
    EXPECT_EQ(dialogo.Filter, "Archivos de Texto (*.*)|*.*|");
    EXPECT_EQ(dialogo.FilterIndex, 1);
    EXPECT_EQ(dialogo.InitDir, carpeta());
    EXPECT_EQ(dialogo.FileName, carpeta() + "Config");
    EXPECT_TRUE(services.dialogs.fileRequests().isEmpty()); // never shown

    GL_Usuario = "Familia Prueba";
    dialogo.Filter.clear();
    dialogo.FileName.clear();
    // A cancel answer makes GrabarConfig return false and leaves the cleared filter untouched.
    services.dialogs.answer(platform::vbCancel);
    EXPECT_FALSE(GrabarConfig(dialogo, true));
    EXPECT_TRUE(dialogo.Filter.isEmpty()); // nothing written, nothing set

    services.dialogs.answer(platform::vbOK);
    EXPECT_TRUE(GrabarConfig(dialogo, true));
    EXPECT_EQ(dialogo.Filter, "Archivos de Configuracion (*.*)|*.*|");
    EXPECT_EQ(dialogo.FileName, carpeta() + "Config");

    GL_Usuario.clear();
    LeerConfig(dialogo);
    EXPECT_EQ(GL_Usuario, "Familia Prueba");
}

} // namespace
