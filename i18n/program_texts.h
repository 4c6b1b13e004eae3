#pragma once

#include <QString>

namespace vantrel {

class LanguageLibrary;

// The texts the program adds beyond the 81 numbered window texts: menu items and
// messages, numbered from 82 on in the same language files. Every number is listed
// here, so none is given twice.
enum class ProgramText : int {
    // Menu items.
    ExportCsvItem = 82,
    ImportCsvItem,
    // Channel table.
    InvalidFloat,
    // Settings file.
    UnableToWrite,
    // Codeplug file and CSV.
    InvalidInteger,
    NotGbkText,
    NotEncodable,
    CsvError,
    CsvHeaderExpected,
    CsvFieldCount,
    CsvUnclosedQuote,
    CsvBadChannelNumber,
    CsvRepeatedChannel,
    CsvBadFrequency,
    CsvBadTone,
    CsvBadPower,
    CsvBadSwitch,
    CsvMissingFrequency1,
    CsvNotUtf8,
    // Serial port.
    DeviceMissing,
    DeviceBusy,
    DevicePermission,
    DeviceOpenFailed,
    DeviceLost,
    SendFailed,
    TransferStopped,
    PortNotOpen,
    // Memory map.
    UnreadableReply,
    NothingReceived,
    UnsendableCell,
    UnsendableOption,
    UnsendableBand,
    UnsendableCalibration,
    ColumnFallbackName,
    FieldFrequency,
    FieldTone,
    FieldOptions,
    FieldBand,
    FieldCalibration,
    OptionSquelch,
    OptionBatSave,
    OptionTimeOut,
    OptionVoice,
    OptionPromptTone,
    OptionAlarmKey,
    OptionScan,
    // Command-line tool.
    CliCannotRead,
    CliCannotWrite,
    CliUsage,
    CliUnknownCommand,
    CliNoCommand,
    CliHelpIntro,
    CliHelpFooter,
    CliRadioUsage,
    CliLinkFailed,
    CliCalibrationValues,
    CliCalibration,
    CliUnknownOption,
    CliNeedsValues,
    BadLanguage,
    CliReading,
    CliAboutExportCsv,
    CliAboutImportCsv,
    CliAboutRead,
    CliAboutWrite,
    CliAboutCalibration,
    // Radio dialogs.
    NoBandSelected,
    EmptyPowerField,
    // Transfers.
    UnsendableBlock,
    LinkFailedFallback,
    WriteStopped,
    NoBlockReply,
    ChannelReply,
    // Codeplug file.
    OptionOutOfRange,
    // Answers and the check after a write.
    WriteNotAcknowledged,
    WrittenCellDiffers,
    WrittenOptionDiffers,
    WrittenBandDiffers,
    MoreDifferences,
    EmptyValue,
    FieldRxFrequency,
    FieldTxFrequency,
    FieldRxTone,
    FieldTxTone,
    FieldPower,
    FieldScanAdd,
    FieldBusyLock,
    // Backups around a write.
    BackupFailed,
    PartlyWrittenBackup,
    PhaseBackup,
    PhaseWrite,
    PhaseVerify,
    BackupSavedAs,
    CliBackupSaved,
    NotConfirmed,
    NotConfirmedBackup,
    // Unsaved changes and backups.
    UnsavedChangesCaption,
    UnsavedChangesPrompt,
    SaveAnswer,
    DiscardAnswer,
    CancelAnswer,
    RestoreBackupItem,
    RestoreBackupCaption,
    BackupFolderLabel,
    BackupTakenHeading,
    BackupPortHeading,
    BackupBandHeading,
    OpenBackupAnswer,
    NoBackupsYet,
    // Odd values and band checks.
    CellFrequencyOutsideRadio,
    CellDcsNotOctal,
    UnlistedOptionUnsendable,
    OptionNotInList,
    CliChannelsOutsideBand,
    ChannelsOutsideBandQuestion,
    // Undo.
    UndoItem,
    RedoItem,
    UndoStepItem,
    RedoStepItem,
    StepCellEdit,
    StepToggle,
    StepMoveUp,
    StepMoveDown,
    StepDelete,
    StepOptionChange,
    StepBandChange,
    StepNew,
    StepOpen,
    StepRead,
    StepCsvImport,
    StepRestoreBackup,
    // Grid keyboard and notes.
    FrequencyRaisedToLowest,
    FrequencyLoweredToHighest,
    FrequencyMovedToRaster,
    CellOutsideBand,
    OffsetWithoutReceive,
    // Clipboard and context menu.
    PasteCellRefused,
    PasteBadFrequency,
    PasteBadTone,
    PasteBadWord,
    PasteNoRxFrequency,
    PasteTooManyCells,
    PasteTooLong,
    RowsFull,
    MenuCut,
    MenuCopy,
    MenuPaste,
    MenuInsertRow,
    MenuDuplicateRow,
    MenuDeleteRows,
    MenuMoveUp,
    MenuMoveDown,
    StepCutRows,
    StepPasteRows,
    StepInsertRow,
    StepDuplicateRow,
    StepDeleteRows,
    NotRegularFile,
    FileTooLarge,
    LineTooLong,
    QcfFileLine,
    QcfBadBand,
    QcfBadOption,
    QcfNotGbk,
    CsvCellBreaksRow,
    CodeplugFilter,
    // The system's reasons for a failed call on a file or device.
    ReasonNoSuchFile,
    ReasonPermissionDenied,
    ReasonIsDirectory,
    ReasonNoSpace,
    ReasonReadOnlyFileSystem,
    ReasonFileExists,
    ReasonTooManyOpenFiles,
    ReasonDeviceBusy,
    ReasonInputOutput,
    // Programming several radios at once.
    CliBatchSucceeded,
    BatchSucceeded,
    BatchNoBackup,
    CliBatchFailedPorts,
    CliBatchStopped,
    CliNoPortsPresent,
    ProgramSeveralItem,
    BatchDialogTitle,
    BatchPortColumn,
    BatchProgressColumn,
    BatchPhaseColumn,
    BatchResultColumn,
    BatchWriteAll,
    BatchProductionLine,
    BatchStop,
    BatchWaitingRadio,
    BatchNextRadio,
    BatchCounter,
    BatchFailed,
    BatchNothingChecked,
    CliBatchFailed,
    BatchStopped,
    Last = BatchStopped,
};

// The text in the language applied last; the English text given when no language has
// been applied or its file lacks the number. Read on the thread that applies languages
// (the windows' thread, or the command-line tool's only one).
QString programText(ProgramText id);

// The English text of a number, as the program gives it without a language file.
QString englishText(ProgramText id);

// Keeps copies of the program's texts of a language (numbers 82 on).
void loadProgramTexts(const LanguageLibrary& library);

// Whether this is the thread that applies languages and shows texts: the
// application's main thread. Debug builds assert it wherever the texts are read.
bool onLanguageThread();

} // namespace vantrel
