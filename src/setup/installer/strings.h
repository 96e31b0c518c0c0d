/*
 * Holds the texts that the installer shows, along with names it writes. Those with {} are format
 * strings for fmt::format, so the number and order of their placeholders have to match the calls.
 */
#pragma once

namespace strings {

// Also passed to WriteProfileString for the master settings file, so a change alters what is
// written there and not just what is shown.
constexpr char kProduct[] = "Kavrel";
// Title of the message boxes; the dialogs that start with it are retitled with the script's
// appName.
constexpr char kSetupCaption[] = "Setup";
constexpr char kBackgroundTitle[] = "Kavrel for Windows Setup";
constexpr char kDocumentFileType[] = "Kavrel document file";
constexpr char kProductInformation[] =
    "Kavrel keeps notes, addresses, letters and any other text in one file, and finds them again by any word.\n\n"
    "New to Kavrel? Press F1 in the program and read \"First steps\".";

// ---- Progress
constexpr char kCreatingTree[] = "Creating destination directory tree...";
constexpr char kCopyingFiles[] = "Copying files...";

// ---- Questions
constexpr char kConfirmCancel[] = "The installation of Kavrel is not complete.\nAre you sure you want to cancel?";
constexpr char kConfirmOverwrite[] = "{} exists.\nOverwrite file?";
constexpr char kNoMemoryToCopy[] = "Insufficient memory to copy file.\nClose another application or cancel Setup.";
// Install shows this for a failure in any step of its retry loop, the renaming of old settings
// included.
constexpr char kCannotCreateFile[] = "Cannot create destination file.\nTry again or cancel Setup.";

// ---- Outcomes
constexpr char kExitProgramFirst[] = "Please exit Kavrel for Windows, then run the Setup Program again.";
constexpr char kNoMemoryToRun[] = "Insufficient memory to run Setup.\nClose some applications and try again.";
constexpr char kScriptNotFound[] = "The {} file cannot be found.\nPlease verify the distribution diskette.";
constexpr char kScriptUnusable[] = "The {} file is damaged.\nPlease verify the distribution diskette.";
// Takes the destination, the free kilobytes and the needed ones, in this order.
constexpr char kTooLittleSpace[] =
    "The disk of {} contains {}K of free disk space.\nSetup requires a minimum of {}K.\nPlease select another drive.";
constexpr char kCannotCreateDirectory[] =
    "The {} directory cannot be created.\nEnter another directory or try another drive.";
constexpr char kNotComplete[] =
    "The installation of Kavrel is not complete.\nYou must run Setup again before using the software.";
constexpr char kInstalled[] = "Kavrel has been successfully installed.";

}  // namespace strings
