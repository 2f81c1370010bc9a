/*
 * SetUp prepares a temporary folder as a program folder, resets the globals and points the program
 * at the folder; TearDown resets the globals before it removes the folder.
 */
#include "support/program_folder_fixture.h"

#include "frame/program_folder.h"
#include "shared/globales.h"

void ProgramFolderFixture::SetUp()
{
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    carpeta_ = dir_->path() + QStringLiteral("/");
    QString error;
    ASSERT_TRUE(programfolder::prepare(carpeta_, &error)) << error.toStdString();
    resetGlobals();
    FijarCarpetaPrograma(carpeta_);
}

void ProgramFolderFixture::TearDown()
{
    resetGlobals();
    dir_.reset();
}
