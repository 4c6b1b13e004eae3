<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="1">
        <source>PARVEX PX-4410 FM handheld radio programming software</source>
        <translation>PARVEX PX-4410 FM handheld radio programming software</translation>
    </message>
    <message id="2">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="3">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="4">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="5">
        <source>Read from radio</source>
        <translation>Read from radio</translation>
    </message>
    <message id="6">
        <source>Write to radio</source>
        <translation>Write to radio</translation>
    </message>
    <message id="7">
        <source>Channel editor</source>
        <translation>Channel editor</translation>
    </message>
    <message id="8">
        <source>Function options</source>
        <translation>Function options</translation>
    </message>
    <message id="9">
        <source>Power adjustment</source>
        <translation>Power adjustment</translation>
    </message>
    <message id="10">
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message id="11">
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message id="12">
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message id="13">
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message id="14">
        <source>&amp;Save...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message id="15">
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message id="16">
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message id="17">
        <source>Rea&amp;d from radio</source>
        <translation>Rea&amp;d from radio</translation>
    </message>
    <message id="18">
        <source>&amp;Write to radio</source>
        <translation>&amp;Write to radio</translation>
    </message>
    <message id="19">
        <source>&amp;Channel editor</source>
        <translation>&amp;Channel editor</translation>
    </message>
    <message id="20">
        <source>&amp;Function options</source>
        <translation>&amp;Function options</translation>
    </message>
    <message id="21">
        <source>&amp;Power adjustment</source>
        <translation>&amp;Power adjustment</translation>
    </message>
    <message id="22">
        <source>&amp;Serial port</source>
        <translation>&amp;Serial port</translation>
    </message>
    <message id="23">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="24">
        <source>&amp;Contents...</source>
        <translation>&amp;Contents...</translation>
    </message>
    <message id="25">
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message id="26">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="27">
        <source>Changing the model clears all channels and function options. Continue?</source>
        <translation>Changing the model clears all channels and function options. Continue?</translation>
    </message>
    <message id="28">
        <source>New clears all channels and function options. Continue?</source>
        <translation>New clears all channels and function options. Continue?</translation>
    </message>
    <message id="29">
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message id="30">
        <source>Channel editor</source>
        <translation>Channel editor</translation>
    </message>
    <message id="31">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="32">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="33">
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message id="34">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="35">
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message id="36">
        <source>RX freq</source>
        <translation>RX freq</translation>
    </message>
    <message id="37">
        <source>RX tone</source>
        <translation>RX tone</translation>
    </message>
    <message id="38">
        <source>TX freq</source>
        <translation>TX freq</translation>
    </message>
    <message id="39">
        <source>TX tone</source>
        <translation>TX tone</translation>
    </message>
    <message id="40">
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message id="41">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="42">
        <source>Busy lock</source>
        <translation>Busy lock</translation>
    </message>
    <message id="43">
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message id="44">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="45">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="46">
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message id="48">
        <source>Function options</source>
        <translation>Function options</translation>
    </message>
    <message id="49">
        <source>Squelch</source>
        <translation>Squelch</translation>
    </message>
    <message id="50">
        <source>Battery save</source>
        <translation>Battery save</translation>
    </message>
    <message id="51">
        <source>TX time-out</source>
        <translation>TX time-out</translation>
    </message>
    <message id="52">
        <source>Voice prompt</source>
        <translation>Voice prompt</translation>
    </message>
    <message id="53">
        <source>Beep</source>
        <translation>Beep</translation>
    </message>
    <message id="54">
        <source>Alarm key</source>
        <translation>Alarm key</translation>
    </message>
    <message id="55">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="56">
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message id="57">
        <source>2 min</source>
        <translation>2 min</translation>
    </message>
    <message id="58">
        <source>3 min</source>
        <translation>3 min</translation>
    </message>
    <message id="59">
        <source>4 min</source>
        <translation>4 min</translation>
    </message>
    <message id="60">
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message id="61">
        <source>6 min</source>
        <translation>6 min</translation>
    </message>
    <message id="62">
        <source>7 min</source>
        <translation>7 min</translation>
    </message>
    <message id="63">
        <source>Chinese, male</source>
        <translation>Chinese, male</translation>
    </message>
    <message id="64">
        <source>English, male</source>
        <translation>English, male</translation>
    </message>
    <message id="65">
        <source>Chinese, female</source>
        <translation>Chinese, female</translation>
    </message>
    <message id="66">
        <source>English, female</source>
        <translation>English, female</translation>
    </message>
    <message id="67">
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message id="68">
        <source>Sodrake radio programming</source>
        <translation>Sodrake radio programming</translation>
    </message>
    <message id="69">
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message id="70">
        <source>Copyright © 2026 Vantrel</source>
        <translation>Copyright © 2026 Vantrel</translation>
    </message>
    <message id="71">
        <source>Vantrel Radio Software</source>
        <translation>Vantrel Radio Software</translation>
    </message>
    <message id="72">
        <source>High power:</source>
        <translation>High power:</translation>
    </message>
    <message id="73">
        <source>Low voltage:</source>
        <translation>Low voltage:</translation>
    </message>
    <message id="74">
        <source>Low power:</source>
        <translation>Low power:</translation>
    </message>
    <message id="75">
        <source>&amp;Read</source>
        <translation>&amp;Read</translation>
    </message>
    <message id="76">
        <source>&amp;Write</source>
        <translation>&amp;Write</translation>
    </message>
    <message id="77">
        <source>Done: </source>
        <translation>Done: </translation>
    </message>
    <message id="78">
        <source>Communication with the radio failed. Check the cable and that the radio is switched on.</source>
        <translation>Communication with the radio failed. Check the cable and that the radio is switched on.</translation>
    </message>
    <message id="79">
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message id="80">
        <source>The serial port cannot be opened: it does not exist or another program is using it.</source>
        <translation>The serial port cannot be opened: it does not exist or another program is using it.</translation>
    </message>
    <message id="81">
        <source>Serial port</source>
        <translation>Serial port</translation>
    </message>
    <message id="82">
        <source>&amp;Export channels as CSV...</source>
        <translation>&amp;Export channels as CSV...</translation>
    </message>
    <message id="83">
        <source>&amp;Import channels from CSV...</source>
        <translation>&amp;Import channels from CSV...</translation>
    </message>
    <message id="84">
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' is not a valid floating point value</translation>
    </message>
    <message id="85">
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message id="86">
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is not a valid integer value</translation>
    </message>
    <message id="87">
        <source>Line %1 of the file holds bytes that are not GBK text</source>
        <translation>Line %1 of the file holds bytes that are not GBK text</translation>
    </message>
    <message id="88">
        <source>'%1' cannot be written in the GBK character set</source>
        <translation>'%1' cannot be written in the GBK character set</translation>
    </message>
    <message id="89">
        <source>Line %1, column %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message id="90">
        <source>expected the header row %1</source>
        <translation>expected the header row %1</translation>
    </message>
    <message id="91" numerus="yes">
        <source>expected %n fields, found %1</source>
        <translation>
            <numerusform>expected %n field, found %1</numerusform>
            <numerusform>expected %n fields, found %1</numerusform>
        </translation>
    </message>
    <message id="92">
        <source>a quoted field is not closed</source>
        <translation>a quoted field is not closed</translation>
    </message>
    <message id="93">
        <source>'%1' is not a channel number from 1 to 16</source>
        <translation>'%1' is not a channel number from 1 to 16</translation>
    </message>
    <message id="94">
        <source>channel %1 appears more than once</source>
        <translation>channel %1 appears more than once</translation>
    </message>
    <message id="95">
        <source>'%1' is not a frequency from 100.00000 to 550.00000 MHz</source>
        <translation>'%1' is not a frequency from 100.00000 to 550.00000 MHz</translation>
    </message>
    <message id="96">
        <source>'%1' is not OFF or a tone of the tone list</source>
        <translation>'%1' is not OFF or a tone of the tone list</translation>
    </message>
    <message id="97">
        <source>'%1' is not High or Low</source>
        <translation>'%1' is not High or Low</translation>
    </message>
    <message id="98">
        <source>'%1' is not ON or OFF</source>
        <translation>'%1' is not ON or OFF</translation>
    </message>
    <message id="99">
        <source>a channel needs its first frequency</source>
        <translation>a channel needs its first frequency</translation>
    </message>
    <message id="100">
        <source>the line is not UTF-8 text</source>
        <translation>the line is not UTF-8 text</translation>
    </message>
    <message id="101">
        <source>The serial device %1 does not exist. Is the programming cable plugged in?</source>
        <translation>The serial device %1 does not exist. Is the programming cable plugged in?</translation>
    </message>
    <message id="102">
        <source>The serial device %1 is in use by another program. Close that program, then try again.</source>
        <translation>The serial device %1 is in use by another program. Close that program, then try again.</translation>
    </message>
    <message id="103">
        <source>You have no permission to use the serial device %1. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log out and log in again.</source>
        <translation>You have no permission to use the serial device %1. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log out and log in again.</translation>
    </message>
    <message id="104">
        <source>The serial device %1 cannot be opened: %2</source>
        <translation>The serial device %1 cannot be opened: %2</translation>
    </message>
    <message id="105">
        <source>The connection to the radio on %1 was lost. Check that the programming cable is plugged in, then try again.</source>
        <translation>The connection to the radio on %1 was lost. Check that the programming cable is plugged in, then try again.</translation>
    </message>
    <message id="106">
        <source>Sending to the radio on %1 failed: %2</source>
        <translation>Sending to the radio on %1 failed: %2</translation>
    </message>
    <message id="107">
        <source>The transfer was stopped.</source>
        <translation>The transfer was stopped.</translation>
    </message>
    <message id="108">
        <source>The serial port is not open.</source>
        <translation>The serial port is not open.</translation>
    </message>
    <message id="109">
        <source>The radio sent a %1 that cannot be read (%2).</source>
        <translation>The radio sent a %1 that cannot be read (%2).</translation>
    </message>
    <message id="110">
        <source>nothing received</source>
        <translation>nothing received</translation>
    </message>
    <message id="111">
        <source>Channel %1, %2: "%3" cannot be written to the radio.</source>
        <translation>Channel %1, %2: "%3" cannot be written to the radio.</translation>
    </message>
    <message id="112">
        <source>The %1 setting (entry %2) cannot be written to the radio.</source>
        <translation>The %1 setting (entry %2) cannot be written to the radio.</translation>
    </message>
    <message id="113">
        <source>The model "%1" cannot be written to the radio; choose a model such as 136-174MHz.</source>
        <translation>The model "%1" cannot be written to the radio; choose a model such as 136-174MHz.</translation>
    </message>
    <message id="114">
        <source>The power values %1 and %2 (0 to 255) with low-voltage level %3 (0 to 2) cannot be written to the radio.</source>
        <translation>The power values %1 and %2 (0 to 255) with low-voltage level %3 (0 to 2) cannot be written to the radio.</translation>
    </message>
    <message id="115">
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message id="116">
        <source>frequency</source>
        <translation>frequency</translation>
    </message>
    <message id="117">
        <source>squelch tone</source>
        <translation>squelch tone</translation>
    </message>
    <message id="118">
        <source>function options</source>
        <translation>function options</translation>
    </message>
    <message id="119">
        <source>model</source>
        <translation>model</translation>
    </message>
    <message id="120">
        <source>power calibration</source>
        <translation>power calibration</translation>
    </message>
    <message id="121">
        <source>squelch level</source>
        <translation>squelch level</translation>
    </message>
    <message id="122">
        <source>battery saving</source>
        <translation>battery saving</translation>
    </message>
    <message id="123">
        <source>time-out</source>
        <translation>time-out</translation>
    </message>
    <message id="124">
        <source>voice prompt</source>
        <translation>voice prompt</translation>
    </message>
    <message id="125">
        <source>prompt tone</source>
        <translation>prompt tone</translation>
    </message>
    <message id="126">
        <source>alarm key</source>
        <translation>alarm key</translation>
    </message>
    <message id="127">
        <source>scanning</source>
        <translation>scanning</translation>
    </message>
    <message id="128">
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message id="129">
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message id="130">
        <source>usage: vantrel-cli %1 %2</source>
        <translation>usage: vantrel-cli %1 %2</translation>
    </message>
    <message id="131">
        <source>unknown command '%1' (see vantrel-cli --help)</source>
        <translation>unknown command '%1' (see vantrel-cli --help)</translation>
    </message>
    <message id="132">
        <source>no command given (see vantrel-cli --help)</source>
        <translation>no command given (see vantrel-cli --help)</translation>
    </message>
    <message id="133">
        <source>Usage: vantrel-cli COMMAND ARGUMENTS...
Works with Vantrel codeplug files (.qcf) and the radio from scripts.
DEVICE is a serial device path; 1 to 4 stand for the ports COM1 to COM4.

Commands:
</source>
        <translation>Usage: vantrel-cli COMMAND ARGUMENTS...
Works with Vantrel codeplug files (.qcf) and the radio from scripts.
DEVICE is a serial device path; 1 to 4 stand for the ports COM1 to COM4.

Commands:
</translation>
    </message>
    <message id="134">
        <source>
Options of every command:
  --lang chinese|english  the language of messages and output (else the system's)
  -h, --help              show this text; after a command's name, its own help

Exit status:
  0    success; diff: the two are the same
  1    the radio did not answer as expected or its port did not open; write: the
       check found differences; diff: the two differ
  2    wrong usage
  3    a file could not be read or written, or its content is not valid
  4    diff --port: the radio did not answer as expected
  130  stopped with Ctrl+C
</source>
        <translation>
Options of every command:
  --lang chinese|english  the language of messages and output (else the system's)
  -h, --help              show this text; after a command's name, its own help

Exit status:
  0    success; diff: the two are the same
  1    the radio did not answer as expected or its port did not open; write: the
       check found differences; diff: the two differ
  2    wrong usage
  3    a file could not be read or written, or its content is not valid
  4    diff --port: the radio did not answer as expected
  130  stopped with Ctrl+C
</translation>
    </message>
    <message id="135">
        <source>wrong arguments for '%1' (see vantrel-cli --help)</source>
        <translation>wrong arguments for '%1' (see vantrel-cli --help)</translation>
    </message>
    <message id="136">
        <source>the radio did not answer as expected</source>
        <translation>the radio did not answer as expected</translation>
    </message>
    <message id="137">
        <source>--set takes HIGH and LOW power 0..255 and LEVEL 0..2, not '%1'</source>
        <translation>--set takes HIGH and LOW power 0..255 and LEVEL 0..2, not '%1'</translation>
    </message>
    <message id="138">
        <source>high power: %1
low power: %2
low-voltage level: %3
</source>
        <translation>high power: %1
low power: %2
low-voltage level: %3
</translation>
    </message>
    <message id="139">
        <source>unknown option '%1'</source>
        <translation>unknown option '%1'</translation>
    </message>
    <message id="140" numerus="yes">
        <source>%1 needs %n values</source>
        <translation>
            <numerusform>%1 needs %n value</numerusform>
            <numerusform>%1 needs %n values</numerusform>
        </translation>
    </message>
    <message id="141">
        <source>--lang takes chinese or english, not '%1'</source>
        <translation>--lang takes chinese or english, not '%1'</translation>
    </message>
    <message id="142">
        <source>reading</source>
        <translation>reading</translation>
    </message>
    <message id="143">
        <source>Writes the channels of a codeplug file as CSV (UTF-8, English words).</source>
        <translation>Writes the channels of a codeplug file as CSV (UTF-8, English words).</translation>
    </message>
    <message id="144">
        <source>Writes a codeplug file with the channels of the CSV file and the model
and options of BASE.qcf, its words in the language of BASE.qcf.
Every CSV row is checked first; the first error is named by line
and column and nothing is written.</source>
        <translation>Writes a codeplug file with the channels of the CSV file and the model
and options of BASE.qcf, its words in the language of BASE.qcf.
Every CSV row is checked first; the first error is named by line
and column and nothing is written.</translation>
    </message>
    <message id="145">
        <source>Reads the whole radio and writes it as a codeplug file, as Save does,
its words in the language given (default: the system's). No file is
written when the read fails.</source>
        <translation>Reads the whole radio and writes it as a codeplug file, as Save does,
its words in the language given (default: the system's). No file is
written when the read fails.</translation>
    </message>
    <message id="146">
        <source>Checks the whole file, then writes its model, options and channels to
the radio; words of either language are understood. Then it reads the
radio back and names the first value that differs and how many more;
--no-verify skips this check.</source>
        <translation>Checks the whole file, then writes its model, options and channels to
the radio; words of either language are understood. Then it reads the
radio back and names the first value that differs and how many more;
--no-verify skips this check.</translation>
    </message>
    <message id="147">
        <source>Prints the high and the low transmit power (0..255) and the
low-voltage level (0..2); --set writes them.</source>
        <translation>Prints the high and the low transmit power (0..255) and the
low-voltage level (0..2); --set writes them.</translation>
    </message>
    <message id="148">
        <source>No model is selected. Choose the radio's model in the main window, then write again.</source>
        <translation>No model is selected. Choose the radio's model in the main window, then write again.</translation>
    </message>
    <message id="149">
        <source>Enter both power values (0 to 255) before writing.</source>
        <translation>Enter both power values (0 to 255) before writing.</translation>
    </message>
    <message id="150">
        <source>The block %1 for address %2 cannot be sent to the radio.</source>
        <translation>The block %1 for address %2 cannot be sent to the radio.</translation>
    </message>
    <message id="151">
        <source>The radio did not answer as expected.</source>
        <translation>The radio did not answer as expected.</translation>
    </message>
    <message id="152">
        <source>The write was stopped before it finished. The radio now holds only part of the new data: write it again before using it.</source>
        <translation>The write was stopped before it finished. The radio now holds only part of the new data: write it again before using it.</translation>
    </message>
    <message id="153">
        <source>The radio did not answer the read of the %1 block.</source>
        <translation>The radio did not answer the read of the %1 block.</translation>
    </message>
    <message id="154">
        <source>Channel %1: %2</source>
        <translation>Channel %1: %2</translation>
    </message>
    <message id="155">
        <source>Line %1 of the file: the option value %2 is not one of 0 to %3</source>
        <translation>Line %1 of the file: the option value %2 is not one of 0 to %3</translation>
    </message>
    <message id="156">
        <source>The radio did not acknowledge the write of the %1 block.</source>
        <translation>The radio did not acknowledge the write of the %1 block.</translation>
    </message>
    <message id="157">
        <source>Channel %1, %2: wrote %3, the radio holds %4</source>
        <translation>Channel %1, %2: wrote %3, the radio holds %4</translation>
    </message>
    <message id="158">
        <source>Option %1: wrote entry %2, the radio holds entry %3</source>
        <translation>Option %1: wrote entry %2, the radio holds entry %3</translation>
    </message>
    <message id="159">
        <source>Model: wrote %1, the radio holds %2</source>
        <translation>Model: wrote %1, the radio holds %2</translation>
    </message>
    <message id="160">
        <source>%1 (and %2 more)</source>
        <translation>%1 (and %2 more)</translation>
    </message>
    <message id="161">
        <source>(empty)</source>
        <translation>(empty)</translation>
    </message>
    <message id="162">
        <source>RX frequency</source>
        <translation>RX frequency</translation>
    </message>
    <message id="163">
        <source>TX frequency</source>
        <translation>TX frequency</translation>
    </message>
    <message id="164">
        <source>RX tone</source>
        <translation>RX tone</translation>
    </message>
    <message id="165">
        <source>TX tone</source>
        <translation>TX tone</translation>
    </message>
    <message id="166">
        <source>power</source>
        <translation>power</translation>
    </message>
    <message id="167">
        <source>scan add</source>
        <translation>scan add</translation>
    </message>
    <message id="168">
        <source>busy lock</source>
        <translation>busy lock</translation>
    </message>
    <message id="169">
        <source>The radio could not be backed up before writing, so nothing was written to it.</source>
        <translation>The radio could not be backed up before writing, so nothing was written to it.</translation>
    </message>
    <message id="170">
        <source>The write was stopped before it finished. The radio may now hold only part of the new data. What it held before is saved in the backup %1: open it (File, Restore from backup) and write it back, or write again.</source>
        <translation>The write was stopped before it finished. The radio may now hold only part of the new data. What it held before is saved in the backup %1: open it (File, Restore from backup) and write it back, or write again.</translation>
    </message>
    <message id="171">
        <source>Backing up the radio</source>
        <translation>Backing up the radio</translation>
    </message>
    <message id="172">
        <source>Writing</source>
        <translation>Writing</translation>
    </message>
    <message id="173">
        <source>Checking what the radio holds</source>
        <translation>Checking what the radio holds</translation>
    </message>
    <message id="174">
        <source>Backup: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message id="175">
        <source>backup saved as %1</source>
        <translation>backup saved as %1</translation>
    </message>
    <message id="176">
        <source>The check after the write failed: the radio may not hold the new data. Write it again before using it.</source>
        <translation>The check after the write failed: the radio may not hold the new data. Write it again before using it.</translation>
    </message>
    <message id="177">
        <source>The check after the write failed: the radio may not hold the new data. What it held before is saved in the backup %1: open it (File, Restore from backup) and write it back, or write again.</source>
        <translation>The check after the write failed: the radio may not hold the new data. What it held before is saved in the backup %1: open it (File, Restore from backup) and write it back, or write again.</translation>
    </message>
    <message id="178">
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message id="179">
        <source>The model, options or channels have changed since they were last saved, opened, read or written. Save the changes?</source>
        <translation>The model, options or channels have changed since they were last saved, opened, read or written. Save the changes?</translation>
    </message>
    <message id="180">
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message id="181">
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
    <message id="182">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="183">
        <source>Restore from &amp;backup...</source>
        <translation>Restore from &amp;backup...</translation>
    </message>
    <message id="184">
        <source>Restore from backup</source>
        <translation>Restore from backup</translation>
    </message>
    <message id="185">
        <source>Backups taken before each write, in %1:</source>
        <translation>Backups taken before each write, in %1:</translation>
    </message>
    <message id="186">
        <source>Taken</source>
        <translation>Taken</translation>
    </message>
    <message id="187">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="188">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="189">
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message id="190">
        <source>There are no backups yet. A backup of the radio is taken before each write.</source>
        <translation>There are no backups yet. A backup of the radio is taken before each write.</translation>
    </message>
    <message id="191">
        <source>Channel %1, %2: "%3" cannot be written to the radio, which tunes only 100 to 550 MHz.</source>
        <translation>Channel %1, %2: "%3" cannot be written to the radio, which tunes only 100 to 550 MHz.</translation>
    </message>
    <message id="192">
        <source>Channel %1, %2: "%3" cannot be written to the radio: a DCS code has only the digits 0 to 7.</source>
        <translation>Channel %1, %2: "%3" cannot be written to the radio: a DCS code has only the digits 0 to 7.</translation>
    </message>
    <message id="193">
        <source>The %1 setting holds %2, a value its list lacks, and cannot be written to the radio. Pick one of its entries in the function options.</source>
        <translation>The %1 setting holds %2, a value its list lacks, and cannot be written to the radio. Pick one of its entries in the function options.</translation>
    </message>
    <message id="194">
        <source>The radio holds the value %1 here, which this list lacks. Pick an entry before writing.</source>
        <translation>The radio holds the value %1 here, which this list lacks. Pick an entry before writing.</translation>
    </message>
    <message id="195">
        <source>Warning: channels outside the range of model %1: %2</source>
        <translation>Warning: channels outside the range of model %1: %2</translation>
    </message>
    <message id="196">
        <source>These channels lie outside the range of model %1: %2

The radio may not transmit or receive on them. Write anyway?</source>
        <translation>These channels lie outside the range of model %1: %2

The radio may not transmit or receive on them. Write anyway?</translation>
    </message>
    <message id="197">
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message id="198">
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message id="199">
        <source>&amp;Undo %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message id="200">
        <source>&amp;Redo %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message id="201">
        <source>edit of channel %1</source>
        <translation>edit of channel %1</translation>
    </message>
    <message id="202">
        <source>toggle on channel %1</source>
        <translation>toggle on channel %1</translation>
    </message>
    <message id="203">
        <source>move of channel %1 up</source>
        <translation>move of channel %1 up</translation>
    </message>
    <message id="204">
        <source>move of channel %1 down</source>
        <translation>move of channel %1 down</translation>
    </message>
    <message id="205">
        <source>deletion of channel %1</source>
        <translation>deletion of channel %1</translation>
    </message>
    <message id="206">
        <source>option change</source>
        <translation>option change</translation>
    </message>
    <message id="207">
        <source>model change</source>
        <translation>model change</translation>
    </message>
    <message id="208">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="209">
        <source>opening of %1</source>
        <translation>opening of %1</translation>
    </message>
    <message id="210">
        <source>read from the radio</source>
        <translation>read from the radio</translation>
    </message>
    <message id="211">
        <source>CSV import</source>
        <translation>CSV import</translation>
    </message>
    <message id="212">
        <source>restore from backup %1</source>
        <translation>restore from backup %1</translation>
    </message>
    <message id="213">
        <source>'%1' became %2: the radio tunes no lower than 100 MHz</source>
        <translation>'%1' became %2: the radio tunes no lower than 100 MHz</translation>
    </message>
    <message id="214">
        <source>'%1' became %2: the radio tunes no higher than 550 MHz</source>
        <translation>'%1' became %2: the radio tunes no higher than 550 MHz</translation>
    </message>
    <message id="215">
        <source>'%1' became %2: raised to the next 5 kHz or 6.25 kHz step</source>
        <translation>'%1' became %2: raised to the next 5 kHz or 6.25 kHz step</translation>
    </message>
    <message id="216">
        <source>Outside the range of model %1: the radio may not transmit or receive here</source>
        <translation>Outside the range of model %1: the radio may not transmit or receive here</translation>
    </message>
    <message id="217">
        <source>The TX offset %1 needs an RX frequency: type the RX frequency first</source>
        <translation>The TX offset %1 needs an RX frequency: type the RX frequency first</translation>
    </message>
    <message id="218">
        <source>Nothing was pasted: channel %1 (line %2 of the pasted text), %3: %4</source>
        <translation>Nothing was pasted: channel %1 (line %2 of the pasted text), %3: %4</translation>
    </message>
    <message id="219">
        <source>"%1" is not a frequency in MHz</source>
        <translation>"%1" is not a frequency in MHz</translation>
    </message>
    <message id="220">
        <source>"%1" is not a tone: give an entry of the tone list, a CTCSS tone such as 88.5 or a DCS code such as D023N</source>
        <translation>"%1" is not a tone: give an entry of the tone list, a CTCSS tone such as 88.5 or a DCS code such as D023N</translation>
    </message>
    <message id="221">
        <source>"%1" is neither %2 nor %3</source>
        <translation>"%1" is neither %2 nor %3</translation>
    </message>
    <message id="222">
        <source>a channel needs its RX frequency</source>
        <translation>a channel needs its RX frequency</translation>
    </message>
    <message id="223">
        <source>the line has %1 cells, a channel only 7</source>
        <translation>the line has %1 cells, a channel only 7</translation>
    </message>
    <message id="224" numerus="yes">
        <source>Nothing was pasted: the %1 rows do not fit from channel %2 down; only %n rows are left.</source>
        <translation>
            <numerusform>Nothing was pasted: the %1 rows do not fit from channel %2 down; only %n row is left.</numerusform>
            <numerusform>Nothing was pasted: the %1 rows do not fit from channel %2 down; only %n rows are left.</numerusform>
        </translation>
    </message>
    <message id="225">
        <source>Channel 16 is in use, so no row is free: delete or move channel 16 first.</source>
        <translation>Channel 16 is in use, so no row is free: delete or move channel 16 first.</translation>
    </message>
    <message id="226">
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message id="227">
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message id="228">
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message id="229">
        <source>&amp;Insert empty row</source>
        <translation>&amp;Insert empty row</translation>
    </message>
    <message id="230">
        <source>Dup&amp;licate row</source>
        <translation>Dup&amp;licate row</translation>
    </message>
    <message id="231">
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message id="232">
        <source>&amp;Move up</source>
        <translation>&amp;Move up</translation>
    </message>
    <message id="233">
        <source>Move d&amp;own</source>
        <translation>Move d&amp;own</translation>
    </message>
    <message id="234" numerus="yes">
        <source>cut of %n channels</source>
        <translation>
            <numerusform>cut of %n channel</numerusform>
            <numerusform>cut of %n channels</numerusform>
        </translation>
    </message>
    <message id="235" numerus="yes">
        <source>paste of %n channels</source>
        <translation>
            <numerusform>paste of %n channel</numerusform>
            <numerusform>paste of %n channels</numerusform>
        </translation>
    </message>
    <message id="236">
        <source>insertion of an empty row at channel %1</source>
        <translation>insertion of an empty row at channel %1</translation>
    </message>
    <message id="237">
        <source>duplication of channel %1</source>
        <translation>duplication of channel %1</translation>
    </message>
    <message id="238" numerus="yes">
        <source>deletion of %n channels</source>
        <translation>
            <numerusform>deletion of %n channel</numerusform>
            <numerusform>deletion of %n channels</numerusform>
        </translation>
    </message>
    <message id="239">
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message id="240">
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 is larger than %2 MiB</translation>
    </message>
    <message id="241">
        <source>%1, line %2: the line is longer than %3 bytes</source>
        <translation>%1, line %2: the line is longer than %3 bytes</translation>
    </message>
    <message id="242">
        <source>%1, line %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message id="243">
        <source>'%1' is not a model such as 136-174MHz within 100 to 550 MHz</source>
        <translation>'%1' is not a model such as 136-174MHz within 100 to 550 MHz</translation>
    </message>
    <message id="244">
        <source>the %1 value '%2' is not one of 0 to %3</source>
        <translation>the %1 value '%2' is not one of 0 to %3</translation>
    </message>
    <message id="245">
        <source>the line holds bytes that are not GBK text</source>
        <translation>the line holds bytes that are not GBK text</translation>
    </message>
    <message id="246">
        <source>Channel %1, %2: the cell holds a line break or a NUL character, which would break the CSV row</source>
        <translation>Channel %1, %2: the cell holds a line break or a NUL character, which would break the CSV row</translation>
    </message>
    <message id="247">
        <source>Sodrake files (*.qcf)</source>
        <translation>Sodrake files (*.qcf)</translation>
    </message>
    <message id="248">
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message id="249">
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message id="250">
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message id="251">
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message id="252">
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message id="253">
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message id="254">
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message id="255">
        <source>Device or resource busy</source>
        <translation>Device or resource busy</translation>
    </message>
    <message id="256">
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message id="257">
        <source>Export channels as &amp;generic CSV...</source>
        <translation>Export channels as &amp;generic CSV...</translation>
    </message>
    <message id="258">
        <source>Channel %1, %2: '%3' has no form in the generic channel CSV</source>
        <translation>Channel %1, %2: '%3' has no form in the generic channel CSV</translation>
    </message>
    <message id="259">
        <source>'%1' is not a duplex of the generic channel CSV (empty, +, -, split or off)</source>
        <translation>'%1' is not a duplex of the generic channel CSV (empty, +, -, split or off)</translation>
    </message>
    <message id="260">
        <source>'%1' does not give a transmit frequency from 100 to 550 MHz</source>
        <translation>'%1' does not give a transmit frequency from 100 to 550 MHz</translation>
    </message>
    <message id="261">
        <source>'%1' is not a tone mode (empty, Tone, TSQL, DTCS or Cross)</source>
        <translation>'%1' is not a tone mode (empty, Tone, TSQL, DTCS or Cross)</translation>
    </message>
    <message id="262">
        <source>'%1' is not a cross mode such as Tone-&gt;DTCS</source>
        <translation>'%1' is not a cross mode such as Tone-&gt;DTCS</translation>
    </message>
    <message id="263">
        <source>'%1' is not a DCS polarity (NN, NR, RN or RR)</source>
        <translation>'%1' is not a DCS polarity (NN, NR, RN or RR)</translation>
    </message>
    <message id="264">
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message id="265">
        <source>... and %1 more bad lines</source>
        <translation>... and %1 more bad lines</translation>
    </message>
    <message id="266">
        <source>The file holds %1 channels and the radio 16: locations %2 were left out</source>
        <translation>The file holds %1 channels and the radio 16: locations %2 were left out</translation>
    </message>
    <message id="267">
        <source>--format generic writes the generic channel CSV of amateur tools
(Location,Name,Frequency,Duplex,Offset,Tone,...); own, the default,
writes Vantrel's own layout.</source>
        <translation>--format generic writes the generic channel CSV of amateur tools
(Location,Name,Frequency,Duplex,Offset,Tone,...); own, the default,
writes Vantrel's own layout.</translation>
    </message>
    <message id="268">
        <source>A file whose header names the columns of the generic channel CSV
(Location,Name,Frequency,...) is read as such: --locations 1-5,12,58
takes those rows in that order onto channels 1, 2, ...; without it the
first 16 rows that can be imported are taken. Rows that cannot be
imported are skipped, each named on standard error; the status is 3
when no channel came in.</source>
        <translation>A file whose header names the columns of the generic channel CSV
(Location,Name,Frequency,...) is read as such: --locations 1-5,12,58
takes those rows in that order onto channels 1, 2, ...; without it the
first 16 rows that can be imported are taken. Rows that cannot be
imported are skipped, each named on standard error; the status is 3
when no channel came in.</translation>
    </message>
    <message id="269">
        <source>--format takes own or generic, not '%1'</source>
        <translation>--format takes own or generic, not '%1'</translation>
    </message>
    <message id="270">
        <source>Lists what differs between two codeplug files (A, then B) by model,
option and channel, in the language given. With --port it reads the
radio (nothing is written) and lists what differs from the radio to
the file. Exit status 0 the same, 1 different, 3 a file could not be
read, 4 the radio did not answer as expected.</source>
        <translation>Lists what differs between two codeplug files (A, then B) by model,
option and channel, in the language given. With --port it reads the
radio (nothing is written) and lists what differs from the radio to
the file. Exit status 0 the same, 1 different, 3 a file could not be
read, 4 the radio did not answer as expected.</translation>
    </message>
    <message id="271">
        <source>Prints the model, the options and the sixteen channels of a codeplug
file as a table, in the language given.</source>
        <translation>Prints the model, the options and the sixteen channels of a codeplug
file as a table, in the language given.</translation>
    </message>
    <message id="272">
        <source>On success one line says what was done, where, how long it took, and
for a write the backup and the check; --quiet prints nothing then. A
progress bar shows on standard error when it is a terminal.</source>
        <translation>On success one line says what was done, where, how long it took, and
for a write the backup and the check; --quiet prints nothing then. A
progress bar shows on standard error when it is a terminal.</translation>
    </message>
    <message id="273">
        <source>-o - writes the file to standard output (the line then goes to
standard error); an existing file is replaced only with --force.</source>
        <translation>-o - writes the file to standard output (the line then goes to
standard error); an existing file is replaced only with --force.</translation>
    </message>
    <message id="274">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="275">
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message id="276">
        <source>Channel %1, %2</source>
        <translation>Channel %1, %2</translation>
    </message>
    <message id="277">
        <source>%1: %2 -&gt; %3</source>
        <translation>%1: %2 -&gt; %3</translation>
    </message>
    <message id="278">
        <source>No differences.</source>
        <translation>No differences.</translation>
    </message>
    <message id="279">
        <source>Read the radio on %1 in %2 s: model %3, channels: %4, saved to %5</source>
        <translation>Read the radio on %1 in %2 s: model %3, channels: %4, saved to %5</translation>
    </message>
    <message id="280">
        <source>Wrote %1 to the radio on %2 in %3 s: model %4, channels: %5; backup: %6; check: %7</source>
        <translation>Wrote %1 to the radio on %2 in %3 s: model %4, channels: %5; backup: %6; check: %7</translation>
    </message>
    <message id="281">
        <source>none</source>
        <translation>none</translation>
    </message>
    <message id="282">
        <source>the radio holds what was written</source>
        <translation>the radio holds what was written</translation>
    </message>
    <message id="283">
        <source>not done</source>
        <translation>not done</translation>
    </message>
    <message id="284">
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 exists; give --force to replace it</translation>
    </message>
    <message id="285">
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message id="286">
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message id="287">
        <source>Compare with &amp;radio...</source>
        <translation>Compare with &amp;radio...</translation>
    </message>
    <message id="288">
        <source>Compare with &amp;file...</source>
        <translation>Compare with &amp;file...</translation>
    </message>
    <message id="289">
        <source>Differences</source>
        <translation>Differences</translation>
    </message>
    <message id="290">
        <source>Where</source>
        <translation>Where</translation>
    </message>
    <message id="291">
        <source>In the windows</source>
        <translation>In the windows</translation>
    </message>
    <message id="292">
        <source>In the radio</source>
        <translation>In the radio</translation>
    </message>
    <message id="293">
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message id="294">
        <source>The windows hold the same as %1.</source>
        <translation>The windows hold the same as %1.</translation>
    </message>
    <message id="295">
        <source>the radio</source>
        <translation>the radio</translation>
    </message>
    <message id="296">
        <source>The serial device %1 does not exist. Is the programming cable plugged in? These serial ports are present: %2.</source>
        <translation>The serial device %1 does not exist. Is the programming cable plugged in? These serial ports are present: %2.</translation>
    </message>
    <message id="297">
        <source>The serial device %1 does not exist, and no serial port is present at all. Plug in the programming cable, then try again.</source>
        <translation>The serial device %1 does not exist, and no serial port is present at all. Plug in the programming cable, then try again.</translation>
    </message>
    <message id="298">
        <source>You have no permission to use the serial device %1: it belongs to the group “%2”, and your user %3 is not in it. Add yourself with the command

sudo usermod -aG %2 %3

then log out and log in again: the group takes effect only in a new login.</source>
        <translation>You have no permission to use the serial device %1: it belongs to the group “%2”, and your user %3 is not in it. Add yourself with the command

sudo usermod -aG %2 %3

then log out and log in again: the group takes effect only in a new login.</translation>
    </message>
    <message id="299">
        <source>Your user %3 is in the group “%2” that may use the serial device %1, but this login began before you were added to it. Log out and log in again (or restart the computer), then try again.</source>
        <translation>Your user %3 is in the group “%2” that may use the serial device %1, but this login began before you were added to it. Log out and log in again (or restart the computer), then try again.</translation>
    </message>
    <message id="300">
        <source>The serial device %1 does not let your user read and write it (its permissions are %2), and joining its group would not help. Ask the administrator of this computer to give your user access to it, then plug the programming cable in again.</source>
        <translation>The serial device %1 does not let your user read and write it (its permissions are %2), and joining its group would not help. Ask the administrator of this computer to give your user access to it, then plug the programming cable in again.</translation>
    </message>
    <message id="301">
        <source>The serial device %1 is in use by %2. Close the program holding it, then try again.</source>
        <translation>The serial device %1 is in use by %2. Close the program holding it, then try again.</translation>
    </message>
    <message id="302">
        <source>The serial device %1 is in use by “%2” (process %3) of the system service %4, which takes the programming cable as soon as it is plugged in, as braille display services do. Stop it with

sudo systemctl stop %4

and, if you do not use it, keep it from starting again with “sudo systemctl disable %4”. Then plug the programming cable in again.</source>
        <translation>The serial device %1 is in use by “%2” (process %3) of the system service %4, which takes the programming cable as soon as it is plugged in, as braille display services do. Stop it with

sudo systemctl stop %4

and, if you do not use it, keep it from starting again with “sudo systemctl disable %4”. Then plug the programming cable in again.</translation>
    </message>
    <message id="303">
        <source>The serial device %1 is in use by another program, which your user cannot see: it may be a system service, such as a braille display service that takes the programming cable as soon as it is plugged in. The command “sudo fuser -v %1” names it; close that program or stop the service, then try again.</source>
        <translation>The serial device %1 is in use by another program, which your user cannot see: it may be a system service, such as a braille display service that takes the programming cable as soon as it is plugged in. The command “sudo fuser -v %1” names it; close that program or stop the service, then try again.</translation>
    </message>
    <message id="304">
        <source>&amp;Test connection...</source>
        <translation>&amp;Test connection...</translation>
    </message>
    <message id="305">
        <source>%1: the radio answered the handshake and was told to leave programming mode again. The connection works.</source>
        <translation>%1: the radio answered the handshake and was told to leave programming mode again. The connection works.</translation>
    </message>
    <message id="306">
        <source>%1: the port opened, but the radio did not answer the handshake. Check that the radio is switched on and that the programming cable is plugged firmly into the radio and the computer.</source>
        <translation>%1: the port opened, but the radio did not answer the handshake. Check that the radio is switched on and that the programming cable is plugged firmly into the radio and the computer.</translation>
    </message>
    <message id="307">
        <source>%1: the radio answered the handshake, but the end command could not be sent: %2</source>
        <translation>%1: the radio answered the handshake, but the end command could not be sent: %2</translation>
    </message>
    <message id="308">
        <source>not plugged in</source>
        <translation>not plugged in</translation>
    </message>
    <message id="309">
        <source>Use for COM%1:</source>
        <translation>Use for COM%1:</translation>
    </message>
    <message id="310">
        <source>No serial port is present.</source>
        <translation>No serial port is present.</translation>
    </message>
    <message id="311">
        <source>you may open it</source>
        <translation>you may open it</translation>
    </message>
    <message id="312">
        <source>no permission</source>
        <translation>no permission</translation>
    </message>
    <message id="313">
        <source>in use by %1</source>
        <translation>in use by %1</translation>
    </message>
    <message id="314">
        <source>Lists the serial ports present: device, stable name, description, USB ids,
and whether you may open it. Exits 0 also when there is none.</source>
        <translation>Lists the serial ports present: device, stable name, description, USB ids,
and whether you may open it. Exits 0 also when there is none.</translation>
    </message>
    <message id="315">
        <source>Tests the connection: opens the port, sends the handshake and its
acknowledge as a read begins, then the end command, and says whether
the radio answered.</source>
        <translation>Tests the connection: opens the port, sends the handshake and its
acknowledge as a read begins, then the end command, and says whether
the radio answered.</translation>
    </message>
    <message id="316">
        <source>demo radio</source>
        <translation>demo radio</translation>
    </message>
    <message id="317">
        <source>“%1” (process %2)</source>
        <translation>“%1” (process %2)</translation>
    </message>
    <message id="318">
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message id="319">
        <source>%1: succeeded in %2 s, backup: %3</source>
        <translation>%1: succeeded in %2 s, backup: %3</translation>
    </message>
    <message id="320">
        <source>succeeded</source>
        <translation>succeeded</translation>
    </message>
    <message id="321">
        <source>none</source>
        <translation>none</translation>
    </message>
    <message id="322">
        <source>failed on %1</source>
        <translation>failed on %1</translation>
    </message>
    <message id="323">
        <source>stopped; finished radios: %1</source>
        <translation>stopped; finished radios: %1</translation>
    </message>
    <message id="324">
        <source>no serial port found</source>
        <translation>no serial port found</translation>
    </message>
    <message id="325">
        <source>Program se&amp;veral radios...</source>
        <translation>Program se&amp;veral radios...</translation>
    </message>
    <message id="326">
        <source>Program several radios</source>
        <translation>Program several radios</translation>
    </message>
    <message id="327">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="328">
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message id="329">
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message id="330">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="331">
        <source>Write to all checked</source>
        <translation>Write to all checked</translation>
    </message>
    <message id="332">
        <source>Production line: on each port, one radio after another</source>
        <translation>Production line: on each port, one radio after another</translation>
    </message>
    <message id="333">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="334">
        <source>Waiting for a radio</source>
        <translation>Waiting for a radio</translation>
    </message>
    <message id="335">
        <source>Done, connect the next radio</source>
        <translation>Done, connect the next radio</translation>
    </message>
    <message id="336">
        <source>Radios programmed: %1, failed: %2</source>
        <translation>Radios programmed: %1, failed: %2</translation>
    </message>
    <message id="337">
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message id="338">
        <source>Check at least one port.</source>
        <translation>Check at least one port.</translation>
    </message>
    <message id="339">
        <source>%1: failed after %2 s, backup: %3. %4</source>
        <translation>%1: failed after %2 s, backup: %3. %4</translation>
    </message>
    <message id="340">
        <source>stopped</source>
        <translation>stopped</translation>
    </message>
    <message id="341">
        <source>The settings file could not be read. Vantrel starts with its default settings and leaves the file as it is.</source>
        <translation>The settings file could not be read. Vantrel starts with its default settings and leaves the file as it is.</translation>
    </message>
    <message id="342">
        <source>batch log: %1</source>
        <translation>batch log: %1</translation>
    </message>
    <message id="343">
        <source>%1 is not a radio image saved by Vantrel, or it is damaged.</source>
        <translation>%1 is not a radio image saved by Vantrel, or it is damaged.</translation>
    </message>
    <message id="344">
        <source>The radio's memory cannot be read as channels (erased or damaged). Its exact bytes were kept in %1. Write anyway?</source>
        <translation>The radio's memory cannot be read as channels (erased or damaged). Its exact bytes were kept in %1. Write anyway?</translation>
    </message>
    <message id="345">
        <source>The radio's memory cannot be read as channels (erased or damaged). Its exact bytes were kept in %1.</source>
        <translation>The radio's memory cannot be read as channels (erased or damaged). Its exact bytes were kept in %1.</translation>
    </message>
    <message id="346">
        <source>The backup could not be saved in the folder %1, so nothing was written to the radio. Choose another folder with --backup-dir DIR, or write without a backup with --no-backup.</source>
        <translation>The backup could not be saved in the folder %1, so nothing was written to the radio. Choose another folder with --backup-dir DIR, or write without a backup with --no-backup.</translation>
    </message>
    <message id="347">
        <source>Writes a backup back to the radio exactly as it was taken (its .img file, or
the one beside the .qcf given), then reads the radio back to check it.</source>
        <translation>Writes a backup back to the radio exactly as it was taken (its .img file, or
the one beside the .qcf given), then reads the radio back to check it.</translation>
    </message>
    <message id="348">
        <source>%1 has no exact image beside it (%2). Open it and write it like any codeplug file.</source>
        <translation>%1 has no exact image beside it (%2). Open it and write it like any codeplug file.</translation>
    </message>
    <message id="349">
        <source>The check after the restore failed: the block at %1 holds %2, the backup %3.</source>
        <translation>The check after the restore failed: the block at %1 holds %2, the backup %3.</translation>
    </message>
    <message id="350">
        <source>%1 written back to %2 and checked (%3 s)</source>
        <translation>%1 written back to %2 and checked (%3 s)</translation>
    </message>
    <message id="351">
        <source>%1: the radio answered the handshake but did not acknowledge it, so it can be neither read nor written. Switch the radio off and on again and check the programming cable.</source>
        <translation>%1: the radio answered the handshake but did not acknowledge it, so it can be neither read nor written. Switch the radio off and on again and check the programming cable.</translation>
    </message>
    <message id="352">
        <source>The serial device %1 is in use by “%2” (process %3) of the user %4. Close that program, or ask its user to, then try again.</source>
        <translation>The serial device %1 is in use by “%2” (process %3) of the user %4. Close that program, or ask its user to, then try again.</translation>
    </message>
    <message id="353">
        <source>%1: interrupted by Ctrl+C; nothing more was sent and the port is closed</source>
        <translation>%1: interrupted by Ctrl+C; nothing more was sent and the port is closed</translation>
    </message>
    <message id="354">
        <source>Usage: vantrel-cli %1 %2

%3</source>
        <translation>Usage: vantrel-cli %1 %2

%3</translation>
    </message>
    <message id="355">
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message id="356">
        <source>Writes %1 (model %2, %3 of 16 channels) to every checked port.</source>
        <translation>Writes %1 (model %2, %3 of 16 channels) to every checked port.</translation>
    </message>
    <message id="357">
        <source>the windows' data</source>
        <translation>the windows' data</translation>
    </message>
    <message id="358">
        <source>%1 with its unsaved changes</source>
        <translation>%1 with its unsaved changes</translation>
    </message>
    <message id="359">
        <source>not selected</source>
        <translation>not selected</translation>
    </message>
    <message id="360">
        <source>Port did not open</source>
        <translation>Port did not open</translation>
    </message>
    <message id="361">
        <source>Failed while backing up</source>
        <translation>Failed while backing up</translation>
    </message>
    <message id="362">
        <source>Failed while writing</source>
        <translation>Failed while writing</translation>
    </message>
    <message id="363">
        <source>Failed while checking</source>
        <translation>Failed while checking</translation>
    </message>
    <message id="364">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="365">
        <source>Testing the connection on %1…</source>
        <translation>Testing the connection on %1…</translation>
    </message>
    <message id="366">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="367">
        <source>Written and checked: the radio holds what was written.</source>
        <translation>Written and checked: the radio holds what was written.</translation>
    </message>
    <message id="368">
        <source>Written back and checked: the radio holds the backup again.</source>
        <translation>Written back and checked: the radio holds the backup again.</translation>
    </message>
    <message id="369">
        <source>Write the backup back</source>
        <translation>Write the backup back</translation>
    </message>
    <message id="370">
        <source>Show the backup</source>
        <translation>Show the backup</translation>
    </message>
    <message id="371">
        <source>Stop now? The radio will be left partly written.</source>
        <translation>Stop now? The radio will be left partly written.</translation>
    </message>
    <message id="372">
        <source>The write completed: every block was written and acknowledged by the radio. The check that reads the radio back was not finished.</source>
        <translation>The write completed: every block was written and acknowledged by the radio. The check that reads the radio back was not finished.</translation>
    </message>
    <message id="373">
        <source>Write to radio</source>
        <translation>Write to radio</translation>
    </message>
    <message id="374">
        <source>Usage: vantrel [options] [FILE.qcf]
Programs the radio over its cable; FILE.qcf is opened at start.

Options:
</source>
        <translation>Usage: vantrel [options] [FILE.qcf]
Programs the radio over its cable; FILE.qcf is opened at start.

Options:
</translation>
    </message>
    <message id="375">
        <source>Keep the settings file (myini.ini) in DIR.</source>
        <translation>Keep the settings file (myini.ini) in DIR.</translation>
    </message>
    <message id="376">
        <source>Start in this language: chinese or english.</source>
        <translation>Start in this language: chinese or english.</translation>
    </message>
    <message id="377">
        <source>Use a simulated radio instead of a cable.</source>
        <translation>Use a simulated radio instead of a cable.</translation>
    </message>
    <message id="378">
        <source>Enable the power adjustment (dealers).</source>
        <translation>Enable the power adjustment (dealers).</translation>
    </message>
    <message id="379">
        <source>Show this help and end.</source>
        <translation>Show this help and end.</translation>
    </message>
    <message id="380">
        <source>Show the version and end.</source>
        <translation>Show the version and end.</translation>
    </message>
    <message id="381">
        <source>Channel %1, %2 was left as it was: %3</source>
        <translation>Channel %1, %2 was left as it was: %3</translation>
    </message>
    <message id="382">
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message id="383">
        <source>Recen&amp;t files</source>
        <translation>Recen&amp;t files</translation>
    </message>
    <message id="384">
        <source>The file %1 is not there any more (moved, renamed or deleted). It has been removed from the recent files.</source>
        <translation>The file %1 is not there any more (moved, renamed or deleted). It has been removed from the recent files.</translation>
    </message>
    <message id="385">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="386">
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message id="387">
        <source>symlink loop</source>
        <translation>symlink loop</translation>
    </message>
    <message id="388">
        <source>cannot write to standard output: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message id="389">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message id="390">
        <source>Channel %1</source>
        <translation>Channel %1</translation>
    </message>
    <message id="391">
        <source>Channel %1, %2</source>
        <translation>Channel %1, %2</translation>
    </message>
    <message id="392">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="393">
        <source>mode %1; the radio is FM only</source>
        <translation>mode %1; the radio is FM only</translation>
    </message>
    <message id="394">
        <source>offset %1 with duplex %2 read as %3 MHz</source>
        <translation>offset %1 with duplex %2 read as %3 MHz</translation>
    </message>
    <message id="395">
        <source>location %1: %2 (line %3)</source>
        <translation>location %1: %2 (line %3)</translation>
    </message>
    <message id="396">
        <source>No row of the file can be imported.</source>
        <translation>No row of the file can be imported.</translation>
    </message>
    <message id="397">
        <source>'%1' is not a list of locations such as 1-5,12,58</source>
        <translation>'%1' is not a list of locations such as 1-5,12,58</translation>
    </message>
    <message id="398">
        <source>location %1 is not in the file</source>
        <translation>location %1 is not in the file</translation>
    </message>
    <message id="399">
        <source>location %1 is named twice in the list</source>
        <translation>location %1 is named twice in the list</translation>
    </message>
    <message id="400">
        <source>the list names %1 locations; the radio holds 16 channels</source>
        <translation>the list names %1 locations; the radio holds 16 channels</translation>
    </message>
    <message id="401">
        <source>Import channels from CSV</source>
        <translation>Import channels from CSV</translation>
    </message>
    <message id="402">
        <source>Tick the rows to import, at most 16. The Channel column shows where each ticked row lands; greyed rows cannot be imported.</source>
        <translation>Tick the rows to import, at most 16. The Channel column shows where each ticked row lands; greyed rows cannot be imported.</translation>
    </message>
    <message id="403">
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message id="404">
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message id="405">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="406">
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message id="407">
        <source>Duplex and offset</source>
        <translation>Duplex and offset</translation>
    </message>
    <message id="408">
        <source>Tones</source>
        <translation>Tones</translation>
    </message>
    <message id="409">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="410">
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message id="411">
        <source>Rows of the file</source>
        <translation>Rows of the file</translation>
    </message>
    <message id="412">
        <source>%1 of 16 channels ticked.</source>
        <translation>%1 of 16 channels ticked.</translation>
    </message>
    <message id="413">
        <source>The radio holds 16 channels: untick a row before ticking another.</source>
        <translation>The radio holds 16 channels: untick a row before ticking another.</translation>
    </message>
    <message id="414">
        <source>ticked, lands on channel %1</source>
        <translation>ticked, lands on channel %1</translation>
    </message>
    <message id="415">
        <source>not ticked</source>
        <translation>not ticked</translation>
    </message>
    <message id="416">
        <source>cannot be imported: %1</source>
        <translation>cannot be imported: %1</translation>
    </message>
    <message id="417">
        <source>location %1, %2, %3 MHz, mode %4: %5</source>
        <translation>location %1, %2, %3 MHz, mode %4: %5</translation>
    </message>
    <message id="418">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="419">
        <source>No row is ticked: tick the rows to import, or cancel.</source>
        <translation>No row is ticked: tick the rows to import, or cancel.</translation>
    </message>
    <message id="420">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="421">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="422">
        <source>COM%1: %2</source>
        <translation>COM%1: %2</translation>
    </message>
</context>
</TS>
