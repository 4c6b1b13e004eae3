/*
 * Holds a built-in English text, and for some a second plural form, for each ProgramText number,
 * and hands out each text in the language loaded last, falling back to English wherever the loaded
 * library gives nothing. A compile-time check keeps the table in number order and complete, so a
 * number is turned into an array index by subtraction alone. The loaded library lives in one
 * function-local static that only the thread of the application object may touch. Before
 * loadProgramTexts is first called every lookup gives English. After a call, later lookups use the
 * new library, while strings already built keep their old words.
 */
#include "i18n/program_texts.h"

#include "i18n/language_library.h"

#include <QCoreApplication>
#include <QThread>
#include <iterator>
#include <optional>

namespace vantrel {

namespace {

// One row of the English table. The number is stored beside its text even though the row's
// position already implies it, so that inNumberOrder can prove at compile time that position and
// number agree.
struct EnglishText {
    // The number this row gives the English text for. Lookups never read it: englishEntry finds a
    // row by position alone.
    ProgramText id;
    // The only form of a text, or its form for the count 1 when plural is set. The literals are
    // UTF-8, and some hold characters beyond ASCII (curly quotes, an ellipsis), which is why every
    // reader decodes them with QString::fromUtf8.
    const char* english;
    // A text with a count %n: its form for any count but 1 ("%n channels").
    const char* plural = nullptr;
};

// The English text of every number, in the order of the numbers.
constexpr EnglishText kEnglishTexts[] = {
    {ProgramText::ExportCsvItem, "&Export channels as CSV..."},
    {ProgramText::ImportCsvItem, "&Import channels from CSV..."},
    {ProgramText::InvalidFloat, "'%1' is not a valid floating point value"},
    {ProgramText::UnableToWrite, "Unable to write to %1"},
    {ProgramText::InvalidInteger, "'%1' is not a valid integer value"},
    {ProgramText::NotGbkText, "Line %1 of the file holds bytes that are not GBK text"},
    {ProgramText::NotEncodable, "'%1' cannot be written in the GBK character set"},
    {ProgramText::CsvError, "Line %1, column %2: %3"},
    {ProgramText::CsvHeaderExpected, "expected the header row %1"},
    {ProgramText::CsvFieldCount, "expected %n field, found %1", "expected %n fields, found %1"},
    {ProgramText::CsvUnclosedQuote, "a quoted field is not closed"},
    {ProgramText::CsvBadChannelNumber, "'%1' is not a channel number from 1 to 16"},
    {ProgramText::CsvRepeatedChannel, "channel %1 appears more than once"},
    {ProgramText::CsvBadFrequency, "'%1' is not a frequency from 100.00000 to 550.00000 MHz"},
    {ProgramText::CsvBadTone, "'%1' is not OFF or a tone of the tone list"},
    {ProgramText::CsvBadPower, "'%1' is not High or Low"},
    {ProgramText::CsvBadSwitch, "'%1' is not ON or OFF"},
    {ProgramText::CsvMissingFrequency1, "a channel needs its first frequency"},
    {ProgramText::CsvNotUtf8, "the line is not UTF-8 text"},
    {ProgramText::DeviceMissing,
     "The serial device %1 does not exist. Is the programming cable plugged in?"},
    {ProgramText::DeviceBusy, "The serial device %1 is in use by another program. Close that "
                              "program, then try again."},
    {ProgramText::DevicePermission,
     "You have no permission to use the serial device %1. Add your user to the "
     "dialout group (sudo usermod -aG dialout $USER), then log out and log in again."},
    {ProgramText::DeviceOpenFailed, "The serial device %1 cannot be opened: %2"},
    {ProgramText::DeviceLost,
     "The connection to the radio on %1 was lost. Check that the programming cable "
     "is plugged in, then try again."},
    {ProgramText::SendFailed, "Sending to the radio on %1 failed: %2"},
    {ProgramText::TransferStopped, "The transfer was stopped."},
    {ProgramText::PortNotOpen, "The serial port is not open."},
    {ProgramText::UnreadableReply, "The radio sent a %1 that cannot be read (%2)."},
    {ProgramText::NothingReceived, "nothing received"},
    {ProgramText::UnsendableCell, "Channel %1, %2: \"%3\" cannot be written to the radio."},
    {ProgramText::UnsendableOption, "The %1 setting (entry %2) cannot be written to the radio."},
    {ProgramText::UnsendableBand,
     "The model \"%1\" cannot be written to the radio; choose a model such as "
     "136-174MHz."},
    {ProgramText::UnsendableCalibration,
     "The power values %1 and %2 (0 to 255) with low-voltage level %3 (0 to 2) "
     "cannot be written to the radio."},
    {ProgramText::ColumnFallbackName, "column %1"},
    {ProgramText::FieldFrequency, "frequency"},
    {ProgramText::FieldTone, "squelch tone"},
    {ProgramText::FieldOptions, "function options"},
    {ProgramText::FieldBand, "model"},
    {ProgramText::FieldCalibration, "power calibration"},
    {ProgramText::OptionSquelch, "squelch level"},
    {ProgramText::OptionBatSave, "battery saving"},
    {ProgramText::OptionTimeOut, "time-out"},
    {ProgramText::OptionVoice, "voice prompt"},
    {ProgramText::OptionPromptTone, "prompt tone"},
    {ProgramText::OptionAlarmKey, "alarm key"},
    {ProgramText::OptionScan, "scanning"},
    {ProgramText::CliCannotRead, "cannot read %1: %2"},
    {ProgramText::CliCannotWrite, "cannot write %1: %2"},
    {ProgramText::CliUsage, "usage: vantrel-cli %1 %2"},
    {ProgramText::CliUnknownCommand, "unknown command '%1' (see vantrel-cli --help)"},
    {ProgramText::CliNoCommand, "no command given (see vantrel-cli --help)"},
    {ProgramText::CliHelpIntro,
     "Usage: vantrel-cli COMMAND ARGUMENTS...\n"
     "Works with Vantrel codeplug files (.qcf) and the radio from scripts.\n"
     "DEVICE is a serial device path; 1 to 4 stand for the ports COM1 to "
     "COM4.\n\n"
     "Commands:\n"},
    {ProgramText::CliHelpFooter,
     "\n"
     "Options of every command:\n"
     "  --lang chinese|english  the language of messages and output (else the system's)\n"
     "  -h, --help              show this text; after a command's name, its own help\n"
     "\n"
     "Exit status:\n"
     "  0    success; diff: the two are the same\n"
     "  1    the radio did not answer as expected or its port did not open; write: the\n"
     "       check found differences; diff: the two differ\n"
     "  2    wrong usage\n"
     "  3    a file could not be read or written, or its content is not valid\n"
     "  4    diff --port: the radio did not answer as expected\n"
     "  130  stopped with Ctrl+C\n"},
    {ProgramText::CliRadioUsage, "wrong arguments for '%1' (see vantrel-cli --help)"},
    {ProgramText::CliLinkFailed, "the radio did not answer as expected"},
    {ProgramText::CliCalibrationValues,
     "--set takes HIGH and LOW power 0..255 and LEVEL 0..2, not '%1'"},
    {ProgramText::CliCalibration, "high power: %1\nlow power: %2\nlow-voltage level: %3\n"},
    {ProgramText::CliUnknownOption, "unknown option '%1'"},
    {ProgramText::CliNeedsValues, "%1 needs %n value", "%1 needs %n values"},
    {ProgramText::BadLanguage, "--lang takes chinese or english, not '%1'"},
    {ProgramText::CliReading, "reading"},
    {ProgramText::CliAboutExportCsv,
     "Writes the channels of a codeplug file as CSV (UTF-8, English words)."},
    {ProgramText::CliAboutImportCsv,
     "Writes a codeplug file with the channels of the CSV file and the model\n"
     "and options of BASE.qcf, its words in the language of BASE.qcf.\n"
     "Every CSV row is checked first; the first error is named by line\n"
     "and column and nothing is written."},
    {ProgramText::CliAboutRead,
     "Reads the whole radio and writes it as a codeplug file, as Save does,\n"
     "its words in the language given (default: the system's). No file is\n"
     "written when the read fails."},
    {ProgramText::CliAboutWrite,
     "Checks the whole file, then writes its model, options and channels to\n"
     "the radio; words of either language are understood. Then it reads the\n"
     "radio back and names the first value that differs and how many more;\n"
     "--no-verify skips this check."},
    {ProgramText::CliAboutCalibration,
     "Prints the high and the low transmit power (0..255) and the\n"
     "low-voltage level (0..2); --set writes them."},
    {ProgramText::NoBandSelected,
     "No model is selected. Choose the radio's model in the main window, then write "
     "again."},
    {ProgramText::EmptyPowerField, "Enter both power values (0 to 255) before writing."},
    {ProgramText::UnsendableBlock, "The block %1 for address %2 cannot be sent to the radio."},
    {ProgramText::LinkFailedFallback, "The radio did not answer as expected."},
    {ProgramText::WriteStopped,
     "The write was stopped before it finished. The radio now holds only part "
     "of the new data: write it again before using it."},
    {ProgramText::NoBlockReply, "The radio did not answer the read of the %1 block."},
    {ProgramText::ChannelReply, "Channel %1: %2"},
    {ProgramText::OptionOutOfRange,
     "Line %1 of the file: the option value %2 is not one of 0 to %3"},
    {ProgramText::WriteNotAcknowledged, "The radio did not acknowledge the write of the %1 block."},
    {ProgramText::WrittenCellDiffers, "Channel %1, %2: wrote %3, the radio holds %4"},
    {ProgramText::WrittenOptionDiffers, "Option %1: wrote entry %2, the radio holds entry %3"},
    {ProgramText::WrittenBandDiffers, "Model: wrote %1, the radio holds %2"},
    {ProgramText::MoreDifferences, "%1 (and %2 more)"},
    {ProgramText::EmptyValue, "(empty)"},
    {ProgramText::FieldRxFrequency, "RX frequency"},
    {ProgramText::FieldTxFrequency, "TX frequency"},
    {ProgramText::FieldRxTone, "RX tone"},
    {ProgramText::FieldTxTone, "TX tone"},
    {ProgramText::FieldPower, "power"},
    {ProgramText::FieldScanAdd, "scan add"},
    {ProgramText::FieldBusyLock, "busy lock"},
    {ProgramText::BackupFailed,
     "The radio could not be backed up before writing, so nothing was written to it."},
    {ProgramText::PartlyWrittenBackup,
     "The write was stopped before it finished. The radio may now hold only part of the new data. "
     "What it held before "
     "is saved in the backup %1: open it (File, Restore from backup) and write it back, or write "
     "again."},
    {ProgramText::PhaseBackup, "Backing up the radio"},
    {ProgramText::PhaseWrite, "Writing"},
    {ProgramText::PhaseVerify, "Checking what the radio holds"},
    {ProgramText::BackupSavedAs, "Backup: %1"},
    {ProgramText::CliBackupSaved, "backup saved as %1"},
    {ProgramText::NotConfirmed, "The check after the write failed: the radio may not hold the new "
                                "data. Write it again before using it."},
    {ProgramText::NotConfirmedBackup,
     "The check after the write failed: the radio may not hold the new data. What it held before "
     "is saved in the backup %1: open it (File, Restore from backup) and write it back, or write "
     "again."},
    // Unsaved changes and backups.
    {ProgramText::UnsavedChangesCaption, "Unsaved changes"},
    {ProgramText::UnsavedChangesPrompt,
     "The model, options or channels have changed since they were last saved, opened, read or "
     "written. Save the changes?"},
    {ProgramText::SaveAnswer, "&Save"},
    {ProgramText::DiscardAnswer, "&Discard"},
    {ProgramText::CancelAnswer, "Cancel"},
    {ProgramText::RestoreBackupItem, "Restore from &backup..."},
    {ProgramText::RestoreBackupCaption, "Restore from backup"},
    {ProgramText::BackupFolderLabel, "Backups taken before each write, in %1:"},
    {ProgramText::BackupTakenHeading, "Taken"},
    {ProgramText::BackupPortHeading, "Port"},
    {ProgramText::BackupBandHeading, "Model"},
    {ProgramText::OpenBackupAnswer, "&Open"},
    {ProgramText::NoBackupsYet,
     "There are no backups yet. A backup of the radio is taken before each write."},
    // Odd values and band checks.
    {ProgramText::CellFrequencyOutsideRadio,
     "Channel %1, %2: \"%3\" cannot be written to the radio, which tunes only 100 to 550 MHz."},
    {ProgramText::CellDcsNotOctal, "Channel %1, %2: \"%3\" cannot be written to the radio: a DCS "
                                   "code has only the digits 0 to 7."},
    {ProgramText::UnlistedOptionUnsendable,
     "The %1 setting holds %2, a value its list lacks, and cannot be written to the radio. Pick "
     "one of its entries in the function options."},
    {ProgramText::OptionNotInList,
     "The radio holds the value %1 here, which this list lacks. Pick an entry before writing."},
    {ProgramText::CliChannelsOutsideBand, "Warning: channels outside the range of model %1: %2"},
    {ProgramText::ChannelsOutsideBandQuestion,
     "These channels lie outside the range of model %1: %2\n\nThe radio may not transmit or "
     "receive on them. "
     "Write anyway?"},
    // Undo.
    {ProgramText::UndoItem, "&Undo"},
    {ProgramText::RedoItem, "&Redo"},
    {ProgramText::UndoStepItem, "&Undo %1"},
    {ProgramText::RedoStepItem, "&Redo %1"},
    {ProgramText::StepCellEdit, "edit of channel %1"},
    {ProgramText::StepToggle, "toggle on channel %1"},
    {ProgramText::StepMoveUp, "move of channel %1 up"},
    {ProgramText::StepMoveDown, "move of channel %1 down"},
    {ProgramText::StepDelete, "deletion of channel %1"},
    {ProgramText::StepOptionChange, "option change"},
    {ProgramText::StepBandChange, "model change"},
    {ProgramText::StepNew, "New"},
    {ProgramText::StepOpen, "opening of %1"},
    {ProgramText::StepRead, "read from the radio"},
    {ProgramText::StepCsvImport, "CSV import"},
    {ProgramText::StepRestoreBackup, "restore from backup %1"},
    // Grid keyboard and notes.
    {ProgramText::FrequencyRaisedToLowest, "'%1' became %2: the radio tunes no lower than 100 MHz"},
    {ProgramText::FrequencyLoweredToHighest,
     "'%1' became %2: the radio tunes no higher than 550 MHz"},
    {ProgramText::FrequencyMovedToRaster,
     "'%1' became %2: raised to the next 5 kHz or 6.25 kHz step"},
    {ProgramText::CellOutsideBand,
     "Outside the range of model %1: the radio may not transmit or receive here"},
    {ProgramText::OffsetWithoutReceive,
     "The TX offset %1 needs an RX frequency: type the RX frequency first"},
    // Clipboard and context menu.
    {ProgramText::PasteCellRefused,
     "Nothing was pasted: channel %1 (line %2 of the pasted text), %3: %4"},
    {ProgramText::PasteBadFrequency, "\"%1\" is not a frequency in MHz"},
    {ProgramText::PasteBadTone, "\"%1\" is not a tone: give an entry of the tone list, a CTCSS "
                                "tone such as 88.5 or a DCS code such as D023N"},
    {ProgramText::PasteBadWord, "\"%1\" is neither %2 nor %3"},
    {ProgramText::PasteNoRxFrequency, "a channel needs its RX frequency"},
    {ProgramText::PasteTooManyCells, "the line has %1 cells, a channel only 7"},
    {ProgramText::PasteTooLong,
     "Nothing was pasted: the %1 rows do not fit from channel %2 down; only %n row is left.",
     "Nothing was pasted: the %1 rows do not fit from channel %2 down; only %n rows are left."},
    {ProgramText::RowsFull,
     "Channel 16 is in use, so no row is free: delete or move channel 16 first."},
    {ProgramText::MenuCut, "Cu&t"},
    {ProgramText::MenuCopy, "&Copy"},
    {ProgramText::MenuPaste, "&Paste"},
    {ProgramText::MenuInsertRow, "&Insert empty row"},
    {ProgramText::MenuDuplicateRow, "Dup&licate row"},
    {ProgramText::MenuDeleteRows, "&Delete"},
    {ProgramText::MenuMoveUp, "&Move up"},
    {ProgramText::MenuMoveDown, "Move d&own"},
    {ProgramText::StepCutRows, "cut of %n channel", "cut of %n channels"},
    {ProgramText::StepPasteRows, "paste of %n channel", "paste of %n channels"},
    {ProgramText::StepInsertRow, "insertion of an empty row at channel %1"},
    {ProgramText::StepDuplicateRow, "duplication of channel %1"},
    {ProgramText::StepDeleteRows, "deletion of %n channel", "deletion of %n channels"},
    {ProgramText::NotRegularFile, "%1 is not a regular file"},
    {ProgramText::FileTooLarge, "%1 is larger than %2 MiB"},
    {ProgramText::LineTooLong, "%1, line %2: the line is longer than %3 bytes"},
    {ProgramText::QcfFileLine, "%1, line %2: %3"},
    {ProgramText::QcfBadBand, "'%1' is not a model such as 136-174MHz within 100 to 550 MHz"},
    {ProgramText::QcfBadOption, "the %1 value '%2' is not one of 0 to %3"},
    {ProgramText::QcfNotGbk, "the line holds bytes that are not GBK text"},
    {ProgramText::CsvCellBreaksRow, "Channel %1, %2: the cell holds a line break or a NUL "
                                    "character, which would break the CSV row"},
    {ProgramText::CodeplugFilter, "Sodrake files (*.qcf)"},
    // The system's reasons for a failed call on a file or device.
    {ProgramText::ReasonNoSuchFile, "No such file or directory"},
    {ProgramText::ReasonPermissionDenied, "Permission denied"},
    {ProgramText::ReasonIsDirectory, "Is a directory"},
    {ProgramText::ReasonNoSpace, "No space left on device"},
    {ProgramText::ReasonReadOnlyFileSystem, "Read-only file system"},
    {ProgramText::ReasonFileExists, "File exists"},
    {ProgramText::ReasonTooManyOpenFiles, "Too many open files"},
    {ProgramText::ReasonDeviceBusy, "Device or resource busy"},
    {ProgramText::ReasonInputOutput, "Input/output error"},
    {ProgramText::ExportGenericCsvItem, "Export channels as &generic CSV..."},
    {ProgramText::GenericCsvUnmappable,
     "Channel %1, %2: '%3' has no form in the generic channel CSV"},
    {ProgramText::CsvBadDuplex,
     "'%1' is not a duplex of the generic channel CSV (empty, +, -, split or off)"},
    {ProgramText::CsvBadOffset, "'%1' does not give a transmit frequency from 100 to 550 MHz"},
    {ProgramText::CsvBadToneMode, "'%1' is not a tone mode (empty, Tone, TSQL, DTCS or Cross)"},
    {ProgramText::CsvBadCrossMode, "'%1' is not a cross mode such as Tone->DTCS"},
    {ProgramText::CsvBadPolarity, "'%1' is not a DCS polarity (NN, NR, RN or RR)"},
    {ProgramText::CsvProblemLines, "%1\n"
                                   "%2"},
    {ProgramText::CsvMoreBadLines, "... and %1 more bad lines"},
    {ProgramText::CsvChannelsLeftOut,
     "The file holds %1 channels and the radio 16: locations %2 were left out"},
    {ProgramText::CliAboutCsvFormat,
     "--format generic writes the generic channel CSV of amateur tools\n"
     "(Location,Name,Frequency,Duplex,Offset,Tone,...); own, the default,\n"
     "writes Vantrel's own layout."},
    {ProgramText::CliAboutImportGeneric,
     "A file whose header names the columns of the generic channel CSV\n"
     "(Location,Name,Frequency,...) is read as such: --locations 1-5,12,58\n"
     "takes those rows in that order onto channels 1, 2, ...; without it the\n"
     "first 16 rows that can be imported are taken. Rows that cannot be\n"
     "imported are skipped, each named on standard error; the status is 3\n"
     "when no channel came in."},
    {ProgramText::CliBadFormat, "--format takes own or generic, not '%1'"},
    {ProgramText::CliAboutDiff,
     "Lists what differs between two codeplug files (A, then B) by model,\n"
     "option and channel, in the language given. With --port it reads the\n"
     "radio (nothing is written) and lists what differs from the radio to\n"
     "the file. Exit status 0 the same, 1 different, 3 a file could not be\n"
     "read, 4 the radio did not answer as expected."},
    {ProgramText::CliAboutShow,
     "Prints the model, the options and the sixteen channels of a codeplug\n"
     "file as a table, in the language given."},
    {ProgramText::CliAboutReport,
     "On success one line says what was done, where, how long it took, and\n"
     "for a write the backup and the check; --quiet prints nothing then. A\n"
     "progress bar shows on standard error when it is a terminal."},
    {ProgramText::CliAboutReadOutput,
     "-o - writes the file to standard output (the line then goes to\n"
     "standard error); an existing file is replaced only with --force."},
    {ProgramText::DiffBandPlace, "Model"},
    {ProgramText::DiffOptionPlace, "Option %1"},
    {ProgramText::DiffChannelPlace, "Channel %1, %2"},
    {ProgramText::DiffLine, "%1: %2 -> %3"},
    {ProgramText::DiffNone, "No differences."},
    {ProgramText::CliReadDone, "Read the radio on %1 in %2 s: model %3, channels: %4, saved to %5"},
    {ProgramText::CliWriteDone,
     "Wrote %1 to the radio on %2 in %3 s: model %4, channels: %5; backup: %6; check: %7"},
    {ProgramText::CliNoBackup, "none"},
    {ProgramText::CliCheckPassed, "the radio holds what was written"},
    {ProgramText::CliCheckSkipped, "not done"},
    {ProgramText::CliFileExists, "%1 exists; give --force to replace it"},
    {ProgramText::CliStandardOutput, "standard output"},
    {ProgramText::ShowChannelHeading, "Channel"},
    {ProgramText::CompareRadioItem, "Compare with &radio..."},
    {ProgramText::CompareFileItem, "Compare with &file..."},
    {ProgramText::CompareCaption, "Differences"},
    {ProgramText::CompareWhereHeading, "Where"},
    {ProgramText::CompareWindowsHeading, "In the windows"},
    {ProgramText::CompareRadioHeading, "In the radio"},
    {ProgramText::CompareFileHeading, "In %1"},
    {ProgramText::CompareSame, "The windows hold the same as %1."},
    {ProgramText::CompareTheRadio, "the radio"},
    {ProgramText::DeviceMissingListed,
     "The serial device %1 does not exist. Is the programming cable plugged in? These "
     "serial ports are present: %2."},
    {ProgramText::DeviceMissingNoPorts,
     "The serial device %1 does not exist, and no serial port is present at all. Plug "
     "in the programming cable, then try again."},
    {ProgramText::DeviceNotInGroup,
     "You have no permission to use the serial device %1: it belongs to the group "
     "“%2”, and your user %3 is not in it. Add yourself with the command\n\nsudo "
     "usermod -aG %2 %3\n\nthen log out and log in again: the group takes effect only "
     "in a new login."},
    {ProgramText::DeviceGroupNewLogin,
     "Your user %3 is in the group “%2” that may use the serial device %1, but this "
     "login began before you were added to it. Log out and log in again (or restart "
     "the computer), then try again."},
    {ProgramText::DeviceModeRefuses,
     "The serial device %1 does not let your user read and write it (its permissions "
     "are %2), and joining its group would not help. Ask the administrator of this "
     "computer to give your user access to it, then plug the programming cable in "
     "again."},
    {ProgramText::DeviceBusyProgram,
     "The serial device %1 is in use by %2. Close the program holding it, then try again."},
    {ProgramText::DeviceBusyService,
     "The serial device %1 is in use by “%2” (process %3) of the system service %4, which takes "
     "the programming cable as soon as it is plugged in, as braille display services do. Stop it "
     "with\n\nsudo systemctl stop %4\n\nand, if you do not use it, keep it from starting again "
     "with “sudo systemctl disable %4”. Then plug the programming cable in again."},
    {ProgramText::DeviceBusyUnseen,
     "The serial device %1 is in use by another program, which your user cannot see: it may be a "
     "system service, such as a braille display service that takes the programming cable as soon "
     "as it is plugged in. The command “sudo fuser -v %1” names it; close that program or stop the "
     "service, then try again."},
    {ProgramText::TestConnectionItem, "&Test connection..."},
    {ProgramText::ProbeAnswered,
     "%1: the radio answered the handshake and was told to leave programming mode "
     "again. The connection works."},
    {ProgramText::ProbeSilent,
     "%1: the port opened, but the radio did not answer the handshake. Check that the "
     "radio is switched on and that the programming cable is plugged firmly into the "
     "radio and the computer."},
    {ProgramText::ProbeEndFailed,
     "%1: the radio answered the handshake, but the end command could not be sent: %2"},
    {ProgramText::PortNotPresent, "not plugged in"},
    {ProgramText::PortMenuHeading, "Use for COM%1:"},
    {ProgramText::NoPortsPresent, "No serial port is present."},
    {ProgramText::PortMayOpen, "you may open it"},
    {ProgramText::PortNoPermission, "no permission"},
    {ProgramText::PortInUseBy, "in use by %1"},
    {ProgramText::CliAboutListPorts,
     "Lists the serial ports present: device, stable name, description, USB ids,\nand "
     "whether you may open it. Exits 0 also when there is none."},
    {ProgramText::CliAboutProbe,
     "Tests the connection: opens the port, sends the handshake and its\nacknowledge as a read "
     "begins, then the end command, and says whether\nthe radio answered."},
    {ProgramText::DemoRadioDevice, "demo radio"},
    {ProgramText::HolderEntry, "“%1” (process %2)"},
    {ProgramText::HolderListPair, "%1, %2"},
    {ProgramText::CliBatchSucceeded, "%1: succeeded in %2 s, backup: %3"},
    {ProgramText::BatchSucceeded, "succeeded"},
    {ProgramText::BatchNoBackup, "none"},
    {ProgramText::CliBatchFailedPorts, "failed on %1"},
    {ProgramText::CliBatchStopped, "stopped; finished radios: %1"},
    {ProgramText::CliNoPortsPresent, "no serial port found"},
    {ProgramText::ProgramSeveralItem, "Program se&veral radios..."},
    {ProgramText::BatchDialogTitle, "Program several radios"},
    {ProgramText::BatchPortColumn, "Port"},
    {ProgramText::BatchProgressColumn, "Progress"},
    {ProgramText::BatchPhaseColumn, "Phase"},
    {ProgramText::BatchResultColumn, "Result"},
    {ProgramText::BatchWriteAll, "Write to all checked"},
    {ProgramText::BatchProductionLine, "Production line: on each port, one radio after another"},
    {ProgramText::BatchStop, "Stop"},
    {ProgramText::BatchWaitingRadio, "Waiting for a radio"},
    {ProgramText::BatchNextRadio, "Done, connect the next radio"},
    {ProgramText::BatchCounter, "Radios programmed: %1, failed: %2"},
    {ProgramText::BatchFailed, "failed"},
    {ProgramText::BatchNothingChecked, "Check at least one port."},
    {ProgramText::CliBatchFailed, "%1: failed after %2 s, backup: %3. %4"},
    {ProgramText::BatchStopped, "stopped"},
    {ProgramText::SettingsNotRead,
     "The settings file could not be read. Vantrel starts with its default settings and "
     "leaves the file as it is."},
    {ProgramText::CliBatchLog, "batch log: %1"},
    {ProgramText::ImageUnreadable, "%1 is not a radio image saved by Vantrel, or it is damaged."},
    {ProgramText::UndecodableWriteQuestion,
     "The radio's memory cannot be read as channels (erased or damaged). Its exact bytes were kept "
     "in %1. Write anyway?"},
    {ProgramText::UndecodableBackedUp, "The radio's memory cannot be read as channels (erased or "
                                       "damaged). Its exact bytes were kept in %1."},
    {ProgramText::BackupNotSaved,
     "The backup could not be saved in the folder %1, so nothing was written to the radio. Choose "
     "another folder with --backup-dir DIR, or write without a backup with --no-backup."},
    {ProgramText::CliAboutRestore,
     "Writes a backup back to the radio exactly as it was taken (its .img file, or\nthe one beside "
     "the .qcf given), then reads the radio back to check it."},
    {ProgramText::RestoreNoImage,
     "%1 has no exact image beside it (%2). Open it and write it like any codeplug file."},
    {ProgramText::RestoreDiffers,
     "The check after the restore failed: the block at %1 holds %2, the backup %3."},
    {ProgramText::CliRestored, "%1 written back to %2 and checked (%3 s)"},
    {ProgramText::ProbeNotAcknowledged,
     "%1: the radio answered the handshake but did not acknowledge it, so it can be neither "
     "read nor written. Switch the radio off and on again and check the programming cable."},
    {ProgramText::DeviceBusyOtherUser,
     "The serial device %1 is in use by “%2” (process %3) of the user %4. Close that program, "
     "or ask its user to, then try again."},
    {ProgramText::CliInterrupted,
     "%1: interrupted by Ctrl+C; nothing more was sent and the port is closed"},
    {ProgramText::CliCommandHelp, "Usage: vantrel-cli %1 %2\n\n%3"},
    {ProgramText::BatchBackupColumn, "Backup"},
    {ProgramText::BatchWritesWhat,
     "Writes %1 (model %2, %3 of 16 channels) to every checked port."},
    {ProgramText::BatchWindowsData, "the windows' data"},
    {ProgramText::BatchFileUnsaved, "%1 with its unsaved changes"},
    {ProgramText::BatchNoModel, "not selected"},
    {ProgramText::BatchFailedOpening, "Port did not open"},
    {ProgramText::BatchFailedBackup, "Failed while backing up"},
    {ProgramText::BatchFailedWrite, "Failed while writing"},
    {ProgramText::BatchFailedVerify, "Failed while checking"},
    {ProgramText::BatchResultReason, "%1: %2"},
    {ProgramText::ConnectionTesting, "Testing the connection on %1…"},
    {ProgramText::CloseAnswer, "Close"},
    {ProgramText::WrittenAndChecked, "Written and checked: the radio holds what was written."},
    {ProgramText::RestoredAndChecked,
     "Written back and checked: the radio holds the backup again."},
    {ProgramText::WriteBackupBackAnswer, "Write the backup back"},
    {ProgramText::ShowBackupAnswer, "Show the backup"},
    {ProgramText::StopWriteQuestion, "Stop now? The radio will be left partly written."},
    {ProgramText::CheckNotFinished,
     "The write completed: every block was written and acknowledged by the radio. The check that "
     "reads the radio back was not finished."},
    {ProgramText::WriteToRadioAnswer, "Write to radio"},
    {ProgramText::StartHelpIntro,
     "Usage: vantrel [options] [FILE.qcf]\n"
     "Programs the radio over its cable; FILE.qcf is opened at start.\n"
     "\n"
     "Options:\n"},
    {ProgramText::StartOptionConfig, "Keep the settings file (myini.ini) in DIR."},
    {ProgramText::StartOptionLang, "Start in this language: chinese or english."},
    {ProgramText::StartOptionDemo, "Use a simulated radio instead of a cable."},
    {ProgramText::StartOptionService, "Enable the power adjustment (dealers)."},
    {ProgramText::StartOptionHelp, "Show this help and end."},
    {ProgramText::StartOptionVersion, "Show the version and end."},
    {ProgramText::TypedToneRefused, "Channel %1, %2 was left as it was: %3"},
    {ProgramText::SaveAsItem, "Save &As..."},
    {ProgramText::RecentFilesItem, "Recen&t files"},
    {ProgramText::RecentFileMissing, "The file %1 is not there any more (moved, renamed or "
                                     "deleted). It has been removed from the recent files."},
    {ProgramText::FileReason, "%1: %2"},
    {ProgramText::PortMissing, "missing"},
    {ProgramText::PortSymlinkLoop, "symlink loop"},
    {ProgramText::CliStandardOutputFailed, "cannot write to standard output: %1"},
    {ProgramText::ChannelGridName, "Channels"},
    {ProgramText::ChannelRowName, "Channel %1"},
    {ProgramText::ChannelColumnName, "Channel %1, %2"},
    {ProgramText::CellValueText, "%1: %2"},
    {ProgramText::CsvModeNotFm, "mode %1; the radio is FM only"},
    {ProgramText::CsvNegativeOffset, "offset %1 with duplex %2 read as %3 MHz"},
    {ProgramText::CsvRowProblem, "location %1: %2 (line %3)"},
    {ProgramText::CsvNoRowImported, "No row of the file can be imported."},
    {ProgramText::CsvBadLocationList, "'%1' is not a list of locations such as 1-5,12,58"},
    {ProgramText::CsvLocationNotInFile, "location %1 is not in the file"},
    {ProgramText::CsvLocationTwice, "location %1 is named twice in the list"},
    {ProgramText::CsvTooManyLocations, "the list names %1 locations; the radio holds 16 channels"},
    {ProgramText::ImportRowsCaption, "Import channels from CSV"},
    {ProgramText::ImportRowsIntro, "Tick the rows to import, at most 16. The Channel column shows "
                                   "where each ticked row lands; greyed rows cannot be imported."},
    {ProgramText::ImportColumnChannel, "Channel"},
    {ProgramText::ImportColumnLocation, "Location"},
    {ProgramText::ImportColumnName, "Name"},
    {ProgramText::ImportColumnFrequency, "Frequency"},
    {ProgramText::ImportColumnDuplex, "Duplex and offset"},
    {ProgramText::ImportColumnTones, "Tones"},
    {ProgramText::ImportColumnMode, "Mode"},
    {ProgramText::ImportColumnRemark, "Remark"},
    {ProgramText::ImportRowsList, "Rows of the file"},
    {ProgramText::ImportTickedCount, "%1 of 16 channels ticked."},
    {ProgramText::ImportSixteenAtMost,
     "The radio holds 16 channels: untick a row before ticking another."},
    {ProgramText::ImportRowTicked, "ticked, lands on channel %1"},
    {ProgramText::ImportRowNotTicked, "not ticked"},
    {ProgramText::ImportRowRefused, "cannot be imported: %1"},
    {ProgramText::ImportRowAccessible, "location %1, %2, %3 MHz, mode %4: %5"},
    {ProgramText::ImportOkAnswer, "OK"},
    {ProgramText::ImportNoRowTicked, "No row is ticked: tick the rows to import, or cancel."},
    {ProgramText::ListSeparator, ", "},
    {ProgramText::TextWithNote, "%1 (%2)"},
    {ProgramText::PortWithDevice, "COM%1: %2"},
};

// Entry i is number 82 + i, and every number has one.
constexpr bool inNumberOrder() {
    // The walk is constexpr, so it runs while compiling, and any mismatch turns into the
    // static_assert failure below rather than into a wrong text at run time.
    for (std::size_t i = 0; i < std::size(kEnglishTexts); ++i) {
        // Row i must hold the number ExportCsvItem + i. For example, row 0 must be ExportCsvItem
        // and row 1 ImportCsvItem. A row inserted, removed or swapped shifts every later row and
        // fails here.
        if (int(kEnglishTexts[i].id) != int(ProgramText::ExportCsvItem) + int(i))
            return false;
    }
    // Order alone does not prove completeness: a table that is in order but stops short of
    // ProgramText::Last would pass the loop. Counting the rows against the span
    // ExportCsvItem..Last catches a missing tail. With the loop, it also catches extra rows, so
    // every number in that span has exactly one row.
    return int(std::size(kEnglishTexts)) ==
           int(ProgramText::Last) - int(ProgramText::ExportCsvItem) + 1;
}
// Stops the build when the table and the ProgramText numbers drift apart. This is what lets
// englishEntry index the array by subtraction without any search or bounds check.
static_assert(inNumberOrder(), "one English text for every number, in order");

// The library applied last, or empty before any loadProgramTexts. It is returned by reference so
// that loadProgramTexts can assign into the same object that programText reads.
std::optional<LanguageLibrary>& loadedLibrary() {
    // Every reader and the one writer come through here, so this assertion states, for the whole
    // file, that the library is used only on the language thread. Like any Q_ASSERT, it is checked
    // only in builds where Qt assertions are enabled.
    Q_ASSERT(onLanguageThread());
    // A function-local static is built on first use, so it exists before any caller needs it,
    // whatever order the program's static objects are set up in. It starts as an empty optional.
    static std::optional<LanguageLibrary> library;
    return library;
}

// Maps a number to its English row. This holds only for numbers from ExportCsvItem to
// ProgramText::Last, the span the static_assert proves is fully covered.
const EnglishText& englishEntry(ProgramText id) {
    // Position is the number minus the first number. For example, ExportCsvItem gives row 0 and
    // ImportCsvItem row 1; ProgramText::Last gives the final row.
    return kEnglishTexts[int(id) - int(ProgramText::ExportCsvItem)];
}

} // namespace

// Always the first English form. For a text with plural forms this is the count-1 form, with its
// %n left in place, because nothing here knows a count to put in.
QString englishText(ProgramText id) {
    return QString::fromUtf8(englishEntry(id).english);
}

// The English form for the count n, with %n still unreplaced. programText(id, n) fills it in after
// it has chosen between the library's form and this one.
QString englishText(ProgramText id, int n) {
    const EnglishText& entry = englishEntry(id);
    // The plural form is taken only when the row has one and n is not 1. For CsvFieldCount, n = 1
    // gives "expected %n field, found %1", while n = 0, 2 or -1 all give "expected %n fields,
    // found %1". A row without a plural form gives its single text for every n.
    return QString::fromUtf8(entry.plural && n != 1 ? entry.plural : entry.english);
}

// True only for rows given a second form in the table, such as CsvFieldCount, CliNeedsValues,
// PasteTooLong and the cut, paste and delete step names. It reads the English table only, whatever
// library is loaded.
bool hasPluralForms(ProgramText id) {
    return englishEntry(id).plural != nullptr;
}

// The text of a number for use without a count. It never comes back empty for a number whose
// English text is not empty: a missing library and an empty text from the library both fall back
// to English.
QString programText(ProgramText id) {
    const std::optional<LanguageLibrary>& library = loadedLibrary();
    // With no library loaded, an empty QString stands for "no text", so the one test on the next
    // line covers both cases.
    const QString loaded = library ? library->fullText(int(id)) : QString();
    // An empty translation cannot blank a message; the English text shows instead. Any %n in the
    // chosen text is left as it is.
    return loaded.isEmpty() ? englishText(id) : loaded;
}

// The text of a number in the form for the count n, with every %n already replaced by n. Numbered
// placeholders such as %1 are left for the caller to fill.
QString programText(ProgramText id, int n) {
    const std::optional<LanguageLibrary>& library = loadedLibrary();
    // The library is asked for the form of this count itself, so a language with other plural
    // rules than English can choose among its own forms.
    QString form = library ? library->fullText(int(id), n) : QString();
    // English is used only when the library has no form for this count. In that case the choice
    // between singular and plural follows the English rule, where only n = 1 takes the singular.
    if (form.isEmpty())
        form = englishText(id, n);
    // Replaces every %n in the form, not just the first, and writes n in plain decimal, so -2
    // becomes "-2". For CliNeedsValues with n = 3 and no library, "%1 needs %n values" becomes "%1
    // needs 3 values". describe fills %1 only after this step, so a value put into %1 is never
    // scanned for %n.
    return form.replace(QLatin1String("%n"), QString::number(n));
}

// The rule every language lookup must satisfy. It holds on the thread of the application object,
// or on any thread while no QCoreApplication exists, for example before one is constructed.
bool onLanguageThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    // QCoreApplication::instance() is null when no application object exists. The test is then
    // skipped instead of dereferencing a null pointer.
    return !application || QThread::currentThread() == application->thread();
}

// Replaces whatever library was loaded before, and every later programText call uses it. Strings
// already put into words keep the language they were built in, which is why Problem stores numbers
// and values and words them only in describe.
void loadProgramTexts(const LanguageLibrary& library) {
    // Assigning a const reference into the optional copies the library into the static, so the
    // caller's object may go away afterwards. Going through loadedLibrary also puts this write
    // under the same thread assertion as the reads.
    loadedLibrary() = library;
}

} // namespace vantrel
