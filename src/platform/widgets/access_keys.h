#pragma once
// An Alt+letter is a command's access key and never text: when no command
// takes it (none has that letter, or its button is switched off), a text
// box of the program does not type the letter either.
namespace platform {

// Installs the rule for every text box of the application; once is enough.
void keepAccessKeysOutOfText();

} // namespace platform
