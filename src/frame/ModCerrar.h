#pragma once
// Releasing the program-wide recordsets and closing the two database
// handles in bulk. Module forms call these when they unload; any open form
// that still needed one of them opens it again at its next activation.
// Both always run to the end and report nothing; releasing what is already
// unset is harmless.

// The category database's recordsets, then GL_DBCategoria.
void CerrarBaseCategoria();

// The main database's recordsets (and the call log's, which lives in the
// category database but is also dropped here), then GL_DBPrincipal.
void CerrarBasePrincipal();
