<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="1">
        <source>PARVEX PX-4410 FM handheld radio programming software</source>
        <translation>PARVEX专用调频手持对讲机PX-4410编程软件</translation>
    </message>
    <message id="2">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="3">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="4">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="5">
        <source>Read from radio</source>
        <translation>读频</translation>
    </message>
    <message id="6">
        <source>Write to radio</source>
        <translation>写频</translation>
    </message>
    <message id="7">
        <source>Channel editor</source>
        <translation>信道编辑</translation>
    </message>
    <message id="8">
        <source>Function options</source>
        <translation>功能选项</translation>
    </message>
    <message id="9">
        <source>Power adjustment</source>
        <translation>功率调整</translation>
    </message>
    <message id="10">
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message id="11">
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message id="12">
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message id="13">
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message id="14">
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message id="15">
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message id="16">
        <source>&amp;Edit</source>
        <translation>编辑(&amp;P)</translation>
    </message>
    <message id="17">
        <source>Rea&amp;d from radio</source>
        <translation>读频(&amp;D)</translation>
    </message>
    <message id="18">
        <source>&amp;Write to radio</source>
        <translation>写频(&amp;W)</translation>
    </message>
    <message id="19">
        <source>&amp;Channel editor</source>
        <translation>信道编辑(&amp;C)</translation>
    </message>
    <message id="20">
        <source>&amp;Function options</source>
        <translation>功能选项(&amp;F)</translation>
    </message>
    <message id="21">
        <source>&amp;Power adjustment</source>
        <translation>功率调整(&amp;P)</translation>
    </message>
    <message id="22">
        <source>&amp;Serial port</source>
        <translation>通讯端口(&amp;S)</translation>
    </message>
    <message id="23">
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="24">
        <source>&amp;Contents...</source>
        <translation>帮助(&amp;C)...</translation>
    </message>
    <message id="25">
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message id="26">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="27">
        <source>Changing the model clears all channels and function options. Continue?</source>
        <translation>更换型号将清除全部信道和功能选项，是否继续？</translation>
    </message>
    <message id="28">
        <source>New clears all channels and function options. Continue?</source>
        <translation>新建将清除全部信道和功能选项，是否继续？</translation>
    </message>
    <message id="29">
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message id="30">
        <source>Channel editor</source>
        <translation>信道编辑</translation>
    </message>
    <message id="31">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="32">
        <source>Move up</source>
        <translation>信道上移</translation>
    </message>
    <message id="33">
        <source>Move down</source>
        <translation>信道下移</translation>
    </message>
    <message id="34">
        <source>Delete</source>
        <translation>信道删除</translation>
    </message>
    <message id="35">
        <source>CH</source>
        <translation>信道</translation>
    </message>
    <message id="36">
        <source>RX freq</source>
        <translation>接收频率</translation>
    </message>
    <message id="37">
        <source>RX tone</source>
        <translation>接收亚音</translation>
    </message>
    <message id="38">
        <source>TX freq</source>
        <translation>发射频率</translation>
    </message>
    <message id="39">
        <source>TX tone</source>
        <translation>发射亚音</translation>
    </message>
    <message id="40">
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message id="41">
        <source>Scan</source>
        <translation>扫描添加</translation>
    </message>
    <message id="42">
        <source>Busy lock</source>
        <translation>繁忙锁定</translation>
    </message>
    <message id="43">
        <source>OFF</source>
        <translation>禁用</translation>
    </message>
    <message id="44">
        <source>High</source>
        <translation>高功率</translation>
    </message>
    <message id="45">
        <source>Low</source>
        <translation>低功率</translation>
    </message>
    <message id="46">
        <source>ON</source>
        <translation>启用</translation>
    </message>
    <message id="48">
        <source>Function options</source>
        <translation>功能选项</translation>
    </message>
    <message id="49">
        <source>Squelch</source>
        <translation>静噪电平</translation>
    </message>
    <message id="50">
        <source>Battery save</source>
        <translation>电池省电</translation>
    </message>
    <message id="51">
        <source>TX time-out</source>
        <translation>超时禁发</translation>
    </message>
    <message id="52">
        <source>Voice prompt</source>
        <translation>语音通知</translation>
    </message>
    <message id="53">
        <source>Beep</source>
        <translation>提示音</translation>
    </message>
    <message id="54">
        <source>Alarm key</source>
        <translation>报警按键</translation>
    </message>
    <message id="55">
        <source>Scan</source>
        <translation>扫描允许</translation>
    </message>
    <message id="56">
        <source>1 min</source>
        <translation>1分钟</translation>
    </message>
    <message id="57">
        <source>2 min</source>
        <translation>2分钟</translation>
    </message>
    <message id="58">
        <source>3 min</source>
        <translation>3分钟</translation>
    </message>
    <message id="59">
        <source>4 min</source>
        <translation>4分钟</translation>
    </message>
    <message id="60">
        <source>5 min</source>
        <translation>5分钟</translation>
    </message>
    <message id="61">
        <source>6 min</source>
        <translation>6分钟</translation>
    </message>
    <message id="62">
        <source>7 min</source>
        <translation>7分钟</translation>
    </message>
    <message id="63">
        <source>Chinese, male</source>
        <translation>中文男声</translation>
    </message>
    <message id="64">
        <source>English, male</source>
        <translation>英文男声</translation>
    </message>
    <message id="65">
        <source>Chinese, female</source>
        <translation>中文女声</translation>
    </message>
    <message id="66">
        <source>English, female</source>
        <translation>英文女声</translation>
    </message>
    <message id="67">
        <source>&amp;Close</source>
        <translation>退出（&amp;C）</translation>
    </message>
    <message id="68">
        <source>Sodrake radio programming</source>
        <translation>Sodrake对讲机编程软件</translation>
    </message>
    <message id="69">
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message id="70">
        <source>Copyright © 2026 Vantrel</source>
        <translation>版权所有 © 2026 Vantrel</translation>
    </message>
    <message id="71">
        <source>Vantrel Radio Software</source>
        <translation>Vantrel 无线电软件</translation>
    </message>
    <message id="72">
        <source>High power:</source>
        <translation>高功率：</translation>
    </message>
    <message id="73">
        <source>Low voltage:</source>
        <translation>低电压：</translation>
    </message>
    <message id="74">
        <source>Low power:</source>
        <translation>低功率：</translation>
    </message>
    <message id="75">
        <source>&amp;Read</source>
        <translation>读频(&amp;R)</translation>
    </message>
    <message id="76">
        <source>&amp;Write</source>
        <translation>写频(&amp;W)</translation>
    </message>
    <message id="77">
        <source>Done: </source>
        <translation>成功次数:</translation>
    </message>
    <message id="78">
        <source>Communication with the radio failed. Check the cable and that the radio is switched on.</source>
        <translation>与对讲机通讯失败！请检查连接线，并确认对讲机已开机。</translation>
    </message>
    <message id="79">
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message id="80">
        <source>The serial port cannot be opened: it does not exist or another program is using it.</source>
        <translation>串口无法打开：端口不存在，或正被其他程序使用。</translation>
    </message>
    <message id="81">
        <source>Serial port</source>
        <translation>提示</translation>
    </message>
    <message id="82">
        <source>&amp;Export channels as CSV...</source>
        <translation>导出信道到 CSV 文件(&amp;E)...</translation>
    </message>
    <message id="83">
        <source>&amp;Import channels from CSV...</source>
        <translation>从 CSV 文件导入信道(&amp;I)...</translation>
    </message>
    <message id="84">
        <source>'%1' is not a valid floating point value</source>
        <translation>“%1”不是有效的数值。</translation>
    </message>
    <message id="85">
        <source>Unable to write to %1</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message id="86">
        <source>'%1' is not a valid integer value</source>
        <translation>“%1”不是有效的整数。</translation>
    </message>
    <message id="87">
        <source>Line %1 of the file holds bytes that are not GBK text</source>
        <translation>文件第 %1 行含有非 GBK 编码的字节。</translation>
    </message>
    <message id="88">
        <source>'%1' cannot be written in the GBK character set</source>
        <translation>“%1”无法用 GBK 字符集表示。</translation>
    </message>
    <message id="89">
        <source>Line %1, column %2: %3</source>
        <translation>第 %1 行第 %2 列：%3。</translation>
    </message>
    <message id="90">
        <source>expected the header row %1</source>
        <translation>此处应为标题行：%1</translation>
    </message>
    <message id="91" numerus="yes">
        <source>expected %n fields, found %1</source>
        <translation>
            <numerusform>应有 %n 个字段，实际有 %1 个</numerusform>
        </translation>
    </message>
    <message id="92">
        <source>a quoted field is not closed</source>
        <translation>带引号的字段缺少结束引号</translation>
    </message>
    <message id="93">
        <source>'%1' is not a channel number from 1 to 16</source>
        <translation>“%1”不是 1 到 16 之间的信道号</translation>
    </message>
    <message id="94">
        <source>channel %1 appears more than once</source>
        <translation>信道 %1 重复出现</translation>
    </message>
    <message id="95">
        <source>'%1' is not a frequency from 100.00000 to 550.00000 MHz</source>
        <translation>“%1”不是 100.00000 到 550.00000 MHz 之间的频率</translation>
    </message>
    <message id="96">
        <source>'%1' is not OFF or a tone of the tone list</source>
        <translation>“%1”既不是“OFF”，也不在亚音列表中</translation>
    </message>
    <message id="97">
        <source>'%1' is not High or Low</source>
        <translation>“%1”既不是“High”，也不是“Low”</translation>
    </message>
    <message id="98">
        <source>'%1' is not ON or OFF</source>
        <translation>“%1”既不是“ON”，也不是“OFF”</translation>
    </message>
    <message id="99">
        <source>a channel needs its first frequency</source>
        <translation>信道缺少接收频率</translation>
    </message>
    <message id="100">
        <source>the line is not UTF-8 text</source>
        <translation>该行不是 UTF-8 编码的文本</translation>
    </message>
    <message id="101">
        <source>The serial device %1 does not exist. Is the programming cable plugged in?</source>
        <translation>串口设备 %1 不存在。请检查连接线是否已插好。</translation>
    </message>
    <message id="102">
        <source>The serial device %1 is in use by another program. Close that program, then try again.</source>
        <translation>串口设备 %1 正被其他程序占用。请关闭该程序后重试。</translation>
    </message>
    <message id="103">
        <source>You have no permission to use the serial device %1. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log out and log in again.</source>
        <translation>没有使用串口设备 %1 的权限。请将当前用户加入 dialout 组（sudo usermod -aG dialout $USER），然后注销并重新登录。</translation>
    </message>
    <message id="104">
        <source>The serial device %1 cannot be opened: %2</source>
        <translation>无法打开串口设备 %1：%2。</translation>
    </message>
    <message id="105">
        <source>The connection to the radio on %1 was lost. Check that the programming cable is plugged in, then try again.</source>
        <translation>通过 %1 与对讲机的连接已断开。请检查连接线是否插好，然后重试。</translation>
    </message>
    <message id="106">
        <source>Sending to the radio on %1 failed: %2</source>
        <translation>通过 %1 向对讲机发送数据失败：%2。</translation>
    </message>
    <message id="107">
        <source>The transfer was stopped.</source>
        <translation>传输已中止。</translation>
    </message>
    <message id="108">
        <source>The serial port is not open.</source>
        <translation>串口未打开。</translation>
    </message>
    <message id="109">
        <source>The radio sent a %1 that cannot be read (%2).</source>
        <translation>无法读取对讲机发来的%1数据（%2）。</translation>
    </message>
    <message id="110">
        <source>nothing received</source>
        <translation>未收到任何数据</translation>
    </message>
    <message id="111">
        <source>Channel %1, %2: "%3" cannot be written to the radio.</source>
        <translation>信道 %1 的%2“%3”无法写入对讲机。</translation>
    </message>
    <message id="112">
        <source>The %1 setting (entry %2) cannot be written to the radio.</source>
        <translation>功能选项“%1”的值 %2 无法写入对讲机。</translation>
    </message>
    <message id="113">
        <source>The model "%1" cannot be written to the radio; choose a model such as 136-174MHz.</source>
        <translation>型号“%1”无法写入对讲机。请选择形如 136-174MHz 的型号。</translation>
    </message>
    <message id="114">
        <source>The power values %1 and %2 (0 to 255) with low-voltage level %3 (0 to 2) cannot be written to the radio.</source>
        <translation>高功率 %1、低功率 %2（0 到 255）和低电压等级 %3（0 到 2）无法写入对讲机。</translation>
    </message>
    <message id="115">
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message id="116">
        <source>frequency</source>
        <translation>频率</translation>
    </message>
    <message id="117">
        <source>squelch tone</source>
        <translation>亚音</translation>
    </message>
    <message id="118">
        <source>function options</source>
        <translation>功能选项</translation>
    </message>
    <message id="119">
        <source>model</source>
        <translation>型号</translation>
    </message>
    <message id="120">
        <source>power calibration</source>
        <translation>功率调整</translation>
    </message>
    <message id="121">
        <source>squelch level</source>
        <translation>静噪电平</translation>
    </message>
    <message id="122">
        <source>battery saving</source>
        <translation>电池省电</translation>
    </message>
    <message id="123">
        <source>time-out</source>
        <translation>超时禁发</translation>
    </message>
    <message id="124">
        <source>voice prompt</source>
        <translation>语音通知</translation>
    </message>
    <message id="125">
        <source>prompt tone</source>
        <translation>提示音</translation>
    </message>
    <message id="126">
        <source>alarm key</source>
        <translation>报警按键</translation>
    </message>
    <message id="127">
        <source>scanning</source>
        <translation>扫描允许</translation>
    </message>
    <message id="128">
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message id="129">
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message id="130">
        <source>usage: vantrel-cli %1 %2</source>
        <translation>用法：vantrel-cli %1 %2</translation>
    </message>
    <message id="131">
        <source>unknown command '%1' (see vantrel-cli --help)</source>
        <translation>未知命令“%1”，用法见 vantrel-cli --help。</translation>
    </message>
    <message id="132">
        <source>no command given (see vantrel-cli --help)</source>
        <translation>没有指定命令，用法见 vantrel-cli --help。</translation>
    </message>
    <message id="133">
        <source>Usage: vantrel-cli COMMAND ARGUMENTS...
Works with Vantrel codeplug files (.qcf) and the radio from scripts.
DEVICE is a serial device path; 1 to 4 stand for the ports COM1 to COM4.

Commands:
</source>
        <translation>用法：vantrel-cli COMMAND ARGUMENTS...
供脚本调用：处理 Vantrel 频率文件（.qcf），读写对讲机。
DEVICE 为串口设备路径；1 到 4 分别代表 COM1 到 COM4 端口。

命令：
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
所有命令通用的选项：
  --lang chinese|english  消息和输出所用的语言（默认跟随系统）
  -h, --help              显示本帮助；写在命令名之后则显示该命令的帮助

退出状态：
  0    成功；diff：两者相同
  1    对讲机应答异常或端口无法打开；write：校验发现不一致；diff：两者不同
  2    用法错误
  3    文件无法读取或写入，或文件内容无效
  4    diff --port：对讲机应答异常
  130  已按 Ctrl+C 中止
</translation>
    </message>
    <message id="135">
        <source>wrong arguments for '%1' (see vantrel-cli --help)</source>
        <translation>“%1”的参数有误，用法见 vantrel-cli --help。</translation>
    </message>
    <message id="136">
        <source>the radio did not answer as expected</source>
        <translation>对讲机应答异常</translation>
    </message>
    <message id="137">
        <source>--set takes HIGH and LOW power 0..255 and LEVEL 0..2, not '%1'</source>
        <translation>--set 需要 HIGH LOW LEVEL 三个值：高功率和低功率（0 到 255）、低电压等级（0 到 2）；“%1”无效。</translation>
    </message>
    <message id="138">
        <source>high power: %1
low power: %2
low-voltage level: %3
</source>
        <translation>高功率：%1
低功率：%2
低电压等级：%3
</translation>
    </message>
    <message id="139">
        <source>unknown option '%1'</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message id="140" numerus="yes">
        <source>%1 needs %n values</source>
        <translation>
            <numerusform>%1 需要 %n 个值。</numerusform>
        </translation>
    </message>
    <message id="141">
        <source>--lang takes chinese or english, not '%1'</source>
        <translation>“%1”无效：--lang 只能是 chinese 或 english。</translation>
    </message>
    <message id="142">
        <source>reading</source>
        <translation>正在读频</translation>
    </message>
    <message id="143">
        <source>Writes the channels of a codeplug file as CSV (UTF-8, English words).</source>
        <translation>将频率文件中的信道导出为 CSV 文件（UTF-8 编码，取值用英文）。</translation>
    </message>
    <message id="144">
        <source>Writes a codeplug file with the channels of the CSV file and the model
and options of BASE.qcf, its words in the language of BASE.qcf.
Every CSV row is checked first; the first error is named by line
and column and nothing is written.</source>
        <translation>用 CSV 文件中的信道和 BASE.qcf 中的型号、功能选项生成频率文件，
文字所用的语言与 BASE.qcf 相同。生成前逐行检查 CSV；发现错误时
指出第一个错误所在的行和列，不写入任何文件。</translation>
    </message>
    <message id="145">
        <source>Reads the whole radio and writes it as a codeplug file, as Save does,
its words in the language given (default: the system's). No file is
written when the read fails.</source>
        <translation>读取对讲机的全部数据，生成与“保存”相同的频率文件；文件中的文字
使用 --lang 指定的语言（默认为系统语言）。读频失败时不生成文件。</translation>
    </message>
    <message id="146">
        <source>Checks the whole file, then writes its model, options and channels to
the radio; words of either language are understood. Then it reads the
radio back and names the first value that differs and how many more;
--no-verify skips this check.</source>
        <translation>先检查整个文件，再将其中的型号、功能选项和信道写入对讲机；
文件中的中英文文字均可识别。写完后默认回读对讲机并校验，
发现不一致时指出第一处，并说明另有几处；加 --no-verify 则跳过校验。</translation>
    </message>
    <message id="147">
        <source>Prints the high and the low transmit power (0..255) and the
low-voltage level (0..2); --set writes them.</source>
        <translation>显示高、低发射功率（0 到 255）和低电压等级（0 到 2）；
--set 写入这三个值。</translation>
    </message>
    <message id="148">
        <source>No model is selected. Choose the radio's model in the main window, then write again.</source>
        <translation>尚未选择型号。请在主窗口中选择对讲机的型号，然后重新写频。</translation>
    </message>
    <message id="149">
        <source>Enter both power values (0 to 255) before writing.</source>
        <translation>写入前请填写高功率和低功率（0 到 255）。</translation>
    </message>
    <message id="150">
        <source>The block %1 for address %2 cannot be sent to the radio.</source>
        <translation>数据块 %1（地址 %2）无法发送给对讲机。</translation>
    </message>
    <message id="151">
        <source>The radio did not answer as expected.</source>
        <translation>对讲机应答异常。</translation>
    </message>
    <message id="152">
        <source>The write was stopped before it finished. The radio now holds only part of the new data: write it again before using it.</source>
        <translation>写频未完成即已中止。对讲机中现在只有部分新数据，使用前请重新写频。</translation>
    </message>
    <message id="153">
        <source>The radio did not answer the read of the %1 block.</source>
        <translation>读取%1数据块时，对讲机无应答。</translation>
    </message>
    <message id="154">
        <source>Channel %1: %2</source>
        <translation>信道 %1：%2。</translation>
    </message>
    <message id="155">
        <source>Line %1 of the file: the option value %2 is not one of 0 to %3</source>
        <translation>文件第 %1 行：选项值 %2 不在 0 到 %3 之间。</translation>
    </message>
    <message id="156">
        <source>The radio did not acknowledge the write of the %1 block.</source>
        <translation>写入%1数据块后，对讲机没有返回确认。</translation>
    </message>
    <message id="157">
        <source>Channel %1, %2: wrote %3, the radio holds %4</source>
        <translation>信道 %1 的%2：写入的是“%3”，对讲机中是“%4”。</translation>
    </message>
    <message id="158">
        <source>Option %1: wrote entry %2, the radio holds entry %3</source>
        <translation>功能选项“%1”：写入的是 %2，对讲机中是 %3。</translation>
    </message>
    <message id="159">
        <source>Model: wrote %1, the radio holds %2</source>
        <translation>型号：写入的是“%1”，对讲机中是“%2”。</translation>
    </message>
    <message id="160">
        <source>%1 (and %2 more)</source>
        <translation>%1（另有 %2 处不一致）。</translation>
    </message>
    <message id="161">
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message id="162">
        <source>RX frequency</source>
        <translation>接收频率</translation>
    </message>
    <message id="163">
        <source>TX frequency</source>
        <translation>发射频率</translation>
    </message>
    <message id="164">
        <source>RX tone</source>
        <translation>接收亚音</translation>
    </message>
    <message id="165">
        <source>TX tone</source>
        <translation>发射亚音</translation>
    </message>
    <message id="166">
        <source>power</source>
        <translation>功率</translation>
    </message>
    <message id="167">
        <source>scan add</source>
        <translation>扫描添加</translation>
    </message>
    <message id="168">
        <source>busy lock</source>
        <translation>繁忙锁定</translation>
    </message>
    <message id="169">
        <source>The radio could not be backed up before writing, so nothing was written to it.</source>
        <translation>写频前未能备份对讲机，因此没有写入任何数据。</translation>
    </message>
    <message id="170">
        <source>The write was stopped before it finished. The radio may now hold only part of the new data. What it held before is saved in the backup %1: open it (File, Restore from backup) and write it back, or write again.</source>
        <translation>写频未完成即已中止，对讲机中现在可能只有部分新数据。写频前的数据已保存在备份 %1 中：请通过“文件 → 从备份恢复”打开并写回对讲机，或者重新写频。</translation>
    </message>
    <message id="171">
        <source>Backing up the radio</source>
        <translation>正在备份对讲机</translation>
    </message>
    <message id="172">
        <source>Writing</source>
        <translation>正在写频</translation>
    </message>
    <message id="173">
        <source>Checking what the radio holds</source>
        <translation>正在校验对讲机数据</translation>
    </message>
    <message id="174">
        <source>Backup: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message id="175">
        <source>backup saved as %1</source>
        <translation>备份已保存为 %1。</translation>
    </message>
    <message id="176">
        <source>The check after the write failed: the radio may not hold the new data. Write it again before using it.</source>
        <translation>写频后校验失败：对讲机中的数据可能并未更新。使用前请重新写频。</translation>
    </message>
    <message id="177">
        <source>The check after the write failed: the radio may not hold the new data. What it held before is saved in the backup %1: open it (File, Restore from backup) and write it back, or write again.</source>
        <translation>写频后校验失败：对讲机中的数据可能并未更新。写频前的数据已保存在备份 %1 中：请通过“文件 → 从备份恢复”打开并写回对讲机，或者重新写频。</translation>
    </message>
    <message id="178">
        <source>Unsaved changes</source>
        <translation>未保存的修改</translation>
    </message>
    <message id="179">
        <source>The model, options or channels have changed since they were last saved, opened, read or written. Save the changes?</source>
        <translation>自上次保存、打开、读频或写频以来，型号、功能选项或信道已有修改。是否保存？</translation>
    </message>
    <message id="180">
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message id="181">
        <source>&amp;Discard</source>
        <translation>不保存(&amp;D)</translation>
    </message>
    <message id="182">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="183">
        <source>Restore from &amp;backup...</source>
        <translation>从备份恢复(&amp;B)...</translation>
    </message>
    <message id="184">
        <source>Restore from backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message id="185">
        <source>Backups taken before each write, in %1:</source>
        <translation>每次写频前自动生成的备份，位于 %1：</translation>
    </message>
    <message id="186">
        <source>Taken</source>
        <translation>备份时间</translation>
    </message>
    <message id="187">
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message id="188">
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message id="189">
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message id="190">
        <source>There are no backups yet. A backup of the radio is taken before each write.</source>
        <translation>还没有备份。每次写频前，程序都会先备份对讲机。</translation>
    </message>
    <message id="191">
        <source>Channel %1, %2: "%3" cannot be written to the radio, which tunes only 100 to 550 MHz.</source>
        <translation>信道 %1 的%2“%3”无法写入对讲机：该对讲机的频率范围为 100 到 550 MHz。</translation>
    </message>
    <message id="192">
        <source>Channel %1, %2: "%3" cannot be written to the radio: a DCS code has only the digits 0 to 7.</source>
        <translation>信道 %1 的%2“%3”无法写入对讲机：DCS 码只能由数字 0 到 7 组成。</translation>
    </message>
    <message id="193">
        <source>The %1 setting holds %2, a value its list lacks, and cannot be written to the radio. Pick one of its entries in the function options.</source>
        <translation>功能选项“%1”的值为 %2，不在可选列表中，无法写入对讲机。请在功能选项中另选一项。</translation>
    </message>
    <message id="194">
        <source>The radio holds the value %1 here, which this list lacks. Pick an entry before writing.</source>
        <translation>对讲机中此项的值为 %1，不在可选列表中。写频前请另选一项。</translation>
    </message>
    <message id="195">
        <source>Warning: channels outside the range of model %1: %2</source>
        <translation>警告：以下信道超出型号 %1 的频率范围：%2。</translation>
    </message>
    <message id="196">
        <source>These channels lie outside the range of model %1: %2

The radio may not transmit or receive on them. Write anyway?</source>
        <translation>以下信道超出型号 %1 的频率范围：%2。

对讲机可能无法在这些频率上发射或接收。仍要写频吗？</translation>
    </message>
    <message id="197">
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message id="198">
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message id="199">
        <source>&amp;Undo %1</source>
        <translation>撤销%1(&amp;U)</translation>
    </message>
    <message id="200">
        <source>&amp;Redo %1</source>
        <translation>重做%1(&amp;R)</translation>
    </message>
    <message id="201">
        <source>edit of channel %1</source>
        <translation>编辑信道 %1</translation>
    </message>
    <message id="202">
        <source>toggle on channel %1</source>
        <translation>切换信道 %1 的设置</translation>
    </message>
    <message id="203">
        <source>move of channel %1 up</source>
        <translation>上移信道 %1</translation>
    </message>
    <message id="204">
        <source>move of channel %1 down</source>
        <translation>下移信道 %1</translation>
    </message>
    <message id="205">
        <source>deletion of channel %1</source>
        <translation>删除信道 %1</translation>
    </message>
    <message id="206">
        <source>option change</source>
        <translation>更改功能选项</translation>
    </message>
    <message id="207">
        <source>model change</source>
        <translation>更换型号</translation>
    </message>
    <message id="208">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="209">
        <source>opening of %1</source>
        <translation>打开 %1</translation>
    </message>
    <message id="210">
        <source>read from the radio</source>
        <translation>读频</translation>
    </message>
    <message id="211">
        <source>CSV import</source>
        <translation>导入 CSV</translation>
    </message>
    <message id="212">
        <source>restore from backup %1</source>
        <translation>从备份 %1 恢复</translation>
    </message>
    <message id="213">
        <source>'%1' became %2: the radio tunes no lower than 100 MHz</source>
        <translation>“%1”已改为 %2：对讲机支持的最低频率为 100 MHz。</translation>
    </message>
    <message id="214">
        <source>'%1' became %2: the radio tunes no higher than 550 MHz</source>
        <translation>“%1”已改为 %2：对讲机支持的最高频率为 550 MHz。</translation>
    </message>
    <message id="215">
        <source>'%1' became %2: raised to the next 5 kHz or 6.25 kHz step</source>
        <translation>“%1”已改为 %2：已按 5 kHz 或 6.25 kHz 步进向上取整。</translation>
    </message>
    <message id="216">
        <source>Outside the range of model %1: the radio may not transmit or receive here</source>
        <translation>超出型号 %1 的频率范围：对讲机可能无法在此频率上发射或接收。</translation>
    </message>
    <message id="217">
        <source>The TX offset %1 needs an RX frequency: type the RX frequency first</source>
        <translation>无法按频差 %1 计算发射频率：请先输入接收频率。</translation>
    </message>
    <message id="218">
        <source>Nothing was pasted: channel %1 (line %2 of the pasted text), %3: %4</source>
        <translation>未粘贴任何内容：信道 %1（粘贴文本第 %2 行）的%3：%4。</translation>
    </message>
    <message id="219">
        <source>"%1" is not a frequency in MHz</source>
        <translation>“%1”不是以 MHz 为单位的频率</translation>
    </message>
    <message id="220">
        <source>"%1" is not a tone: give an entry of the tone list, a CTCSS tone such as 88.5 or a DCS code such as D023N</source>
        <translation>“%1”不是亚音：请填写亚音列表中的一项、CTCSS 亚音（如 88.5）或 DCS 码（如 D023N）</translation>
    </message>
    <message id="221">
        <source>"%1" is neither %2 nor %3</source>
        <translation>“%1”既不是“%2”，也不是“%3”</translation>
    </message>
    <message id="222">
        <source>a channel needs its RX frequency</source>
        <translation>信道缺少接收频率</translation>
    </message>
    <message id="223">
        <source>the line has %1 cells, a channel only 7</source>
        <translation>该行有 %1 个单元格，而一个信道只有 7 个</translation>
    </message>
    <message id="224" numerus="yes">
        <source>Nothing was pasted: the %1 rows do not fit from channel %2 down; only %n rows are left.</source>
        <translation>
            <numerusform>未粘贴任何内容：从信道 %2 起放不下这 %1 行，只剩 %n 行。</numerusform>
        </translation>
    </message>
    <message id="225">
        <source>Channel 16 is in use, so no row is free: delete or move channel 16 first.</source>
        <translation>信道 16 中有数据，无法插入空行：请先删除或移动信道 16。</translation>
    </message>
    <message id="226">
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message id="227">
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message id="228">
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message id="229">
        <source>&amp;Insert empty row</source>
        <translation>插入空行(&amp;I)</translation>
    </message>
    <message id="230">
        <source>Dup&amp;licate row</source>
        <translation>创建副本(&amp;L)</translation>
    </message>
    <message id="231">
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message id="232">
        <source>&amp;Move up</source>
        <translation>上移(&amp;M)</translation>
    </message>
    <message id="233">
        <source>Move d&amp;own</source>
        <translation>下移(&amp;O)</translation>
    </message>
    <message id="234" numerus="yes">
        <source>cut of %n channels</source>
        <translation>
            <numerusform>剪切 %n 个信道</numerusform>
        </translation>
    </message>
    <message id="235" numerus="yes">
        <source>paste of %n channels</source>
        <translation>
            <numerusform>粘贴 %n 个信道</numerusform>
        </translation>
    </message>
    <message id="236">
        <source>insertion of an empty row at channel %1</source>
        <translation>在信道 %1 处插入空行</translation>
    </message>
    <message id="237">
        <source>duplication of channel %1</source>
        <translation>创建信道 %1 的副本</translation>
    </message>
    <message id="238" numerus="yes">
        <source>deletion of %n channels</source>
        <translation>
            <numerusform>删除 %n 个信道</numerusform>
        </translation>
    </message>
    <message id="239">
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message id="240">
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 超过 %2 MiB。</translation>
    </message>
    <message id="241">
        <source>%1, line %2: the line is longer than %3 bytes</source>
        <translation>%1 第 %2 行过长（超过 %3 字节）。</translation>
    </message>
    <message id="242">
        <source>%1, line %2: %3</source>
        <translation>%1 第 %2 行：%3。</translation>
    </message>
    <message id="243">
        <source>'%1' is not a model such as 136-174MHz within 100 to 550 MHz</source>
        <translation>“%1”不是有效的型号（应在 100 到 550 MHz 之内，如 136-174MHz）</translation>
    </message>
    <message id="244">
        <source>the %1 value '%2' is not one of 0 to %3</source>
        <translation>%1 的值“%2”不在 0 到 %3 之间</translation>
    </message>
    <message id="245">
        <source>the line holds bytes that are not GBK text</source>
        <translation>该行含有非 GBK 编码的字节</translation>
    </message>
    <message id="246">
        <source>Channel %1, %2: the cell holds a line break or a NUL character, which would break the CSV row</source>
        <translation>信道 %1 的%2含有换行符或 NUL 字符，会打乱 CSV 文件的行结构。</translation>
    </message>
    <message id="247">
        <source>Sodrake files (*.qcf)</source>
        <translation>Sodrake  文件 (*.qcf)</translation>
    </message>
    <message id="248">
        <source>No such file or directory</source>
        <translation>文件或目录不存在</translation>
    </message>
    <message id="249">
        <source>Permission denied</source>
        <translation>没有访问权限</translation>
    </message>
    <message id="250">
        <source>Is a directory</source>
        <translation>这是目录，不是文件</translation>
    </message>
    <message id="251">
        <source>No space left on device</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message id="252">
        <source>Read-only file system</source>
        <translation>文件系统为只读</translation>
    </message>
    <message id="253">
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message id="254">
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message id="255">
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message id="256">
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message id="257">
        <source>Export channels as &amp;generic CSV...</source>
        <translation>导出为通用信道 CSV 文件(&amp;G)...</translation>
    </message>
    <message id="258">
        <source>Channel %1, %2: '%3' has no form in the generic channel CSV</source>
        <translation>信道 %1 的%2“%3”无法用通用信道 CSV 格式表示。</translation>
    </message>
    <message id="259">
        <source>'%1' is not a duplex of the generic channel CSV (empty, +, -, split or off)</source>
        <translation>“%1”不是通用信道 CSV 格式中的双工方式（留空、+、-、split 或 off）</translation>
    </message>
    <message id="260">
        <source>'%1' does not give a transmit frequency from 100 to 550 MHz</source>
        <translation>由“%1”得出的发射频率不在 100 到 550 MHz 之间</translation>
    </message>
    <message id="261">
        <source>'%1' is not a tone mode (empty, Tone, TSQL, DTCS or Cross)</source>
        <translation>“%1”不是亚音方式（留空、Tone、TSQL、DTCS 或 Cross）</translation>
    </message>
    <message id="262">
        <source>'%1' is not a cross mode such as Tone-&gt;DTCS</source>
        <translation>“%1”不是交叉亚音方式（如 Tone-&gt;DTCS）</translation>
    </message>
    <message id="263">
        <source>'%1' is not a DCS polarity (NN, NR, RN or RR)</source>
        <translation>“%1”不是 DCS 极性（NN、NR、RN 或 RR）</translation>
    </message>
    <message id="264">
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message id="265">
        <source>... and %1 more bad lines</source>
        <translation>……另有 %1 行有错误，未一一列出。</translation>
    </message>
    <message id="266">
        <source>The file holds %1 channels and the radio 16: locations %2 were left out</source>
        <translation>文件中有 %1 个信道，而对讲机只有 16 个：位置 %2 未导入。</translation>
    </message>
    <message id="267">
        <source>--format generic writes the generic channel CSV of amateur tools
(Location,Name,Frequency,Duplex,Offset,Tone,...); own, the default,
writes Vantrel's own layout.</source>
        <translation>--format generic 输出通用信道 CSV 格式，即业余无线电写频软件之间
交换信道所用的格式（Location,Name,Frequency,Duplex,Offset,Tone,...）；
own 为默认值，输出本程序自己的格式。</translation>
    </message>
    <message id="268">
        <source>A file whose header names the columns of the generic channel CSV
(Location,Name,Frequency,...) is read as such: --locations 1-5,12,58
takes those rows in that order onto channels 1, 2, ...; without it the
first 16 rows that can be imported are taken. Rows that cannot be
imported are skipped, each named on standard error; the status is 3
when no channel came in.</source>
        <translation>如果文件的标题行是通用信道 CSV 格式的列名（Location,Name,Frequency,...），
则按该格式读取：加 --locations 1-5,12,58 时，按所列顺序将这些行
依次放入信道 1、2……；不加此选项时，取前 16 个可导入的行。
无法导入的行直接跳过，并逐一在标准错误输出中列出；
没有导入任何信道时，退出状态为 3。</translation>
    </message>
    <message id="269">
        <source>--format takes own or generic, not '%1'</source>
        <translation>“%1”无效：--format 只能是 own 或 generic。</translation>
    </message>
    <message id="270">
        <source>Lists what differs between two codeplug files (A, then B) by model,
option and channel, in the language given. With --port it reads the
radio (nothing is written) and lists what differs from the radio to
the file. Exit status 0 the same, 1 different, 3 a file could not be
read, 4 the radio did not answer as expected.</source>
        <translation>按型号、功能选项和信道逐项列出两个频率文件的不同之处（先 A 后 B），
文字使用 --lang 指定的语言。加 --port 时读取对讲机（不写入任何数据），
列出对讲机与文件的不同之处。退出状态：0 相同；1 不同；
3 文件无法读取；4 对讲机应答异常。</translation>
    </message>
    <message id="271">
        <source>Prints the model, the options and the sixteen channels of a codeplug
file as a table, in the language given.</source>
        <translation>以表格形式显示频率文件的型号、功能选项和 16 个信道，
文字使用 --lang 指定的语言。</translation>
    </message>
    <message id="272">
        <source>On success one line says what was done, where, how long it took, and
for a write the backup and the check; --quiet prints nothing then. A
progress bar shows on standard error when it is a terminal.</source>
        <translation>成功时输出一行摘要：执行的操作、端口和用时，写频时还包括
备份和校验结果；加 --quiet 则不输出。标准错误输出是终端时，
在其中显示进度条。</translation>
    </message>
    <message id="273">
        <source>-o - writes the file to standard output (the line then goes to
standard error); an existing file is replaced only with --force.</source>
        <translation>-o - 将文件写到标准输出（此时摘要行改为写到标准错误输出）；
目标文件已存在时，只有加 --force 才会覆盖。</translation>
    </message>
    <message id="274">
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message id="275">
        <source>Option %1</source>
        <translation>功能选项“%1”</translation>
    </message>
    <message id="276">
        <source>Channel %1, %2</source>
        <translation>信道 %1 的%2</translation>
    </message>
    <message id="277">
        <source>%1: %2 -&gt; %3</source>
        <translation>%1：%2 -&gt; %3</translation>
    </message>
    <message id="278">
        <source>No differences.</source>
        <translation>没有不同之处。</translation>
    </message>
    <message id="279">
        <source>Read the radio on %1 in %2 s: model %3, channels: %4, saved to %5</source>
        <translation>已通过 %1 读频，用时 %2 秒：型号 %3，已用信道 %4/16；文件：%5。</translation>
    </message>
    <message id="280">
        <source>Wrote %1 to the radio on %2 in %3 s: model %4, channels: %5; backup: %6; check: %7</source>
        <translation>已通过 %2 将 %1 写入对讲机，用时 %3 秒：型号 %4，已用信道 %5/16；备份：%6；校验：%7。</translation>
    </message>
    <message id="281">
        <source>none</source>
        <translation>无</translation>
    </message>
    <message id="282">
        <source>the radio holds what was written</source>
        <translation>对讲机中的数据与写入的一致</translation>
    </message>
    <message id="283">
        <source>not done</source>
        <translation>未进行</translation>
    </message>
    <message id="284">
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 已存在；如需覆盖，请加 --force。</translation>
    </message>
    <message id="285">
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message id="286">
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message id="287">
        <source>Compare with &amp;radio...</source>
        <translation>与对讲机比较(&amp;R)...</translation>
    </message>
    <message id="288">
        <source>Compare with &amp;file...</source>
        <translation>与文件比较(&amp;F)...</translation>
    </message>
    <message id="289">
        <source>Differences</source>
        <translation>不同之处</translation>
    </message>
    <message id="290">
        <source>Where</source>
        <translation>项目</translation>
    </message>
    <message id="291">
        <source>In the windows</source>
        <translation>窗口中</translation>
    </message>
    <message id="292">
        <source>In the radio</source>
        <translation>对讲机中</translation>
    </message>
    <message id="293">
        <source>In %1</source>
        <translation>%1 中</translation>
    </message>
    <message id="294">
        <source>The windows hold the same as %1.</source>
        <translation>窗口中的数据与 %1 相同。</translation>
    </message>
    <message id="295">
        <source>the radio</source>
        <translation>对讲机</translation>
    </message>
    <message id="296">
        <source>The serial device %1 does not exist. Is the programming cable plugged in? These serial ports are present: %2.</source>
        <translation>串口设备 %1 不存在。请检查连接线是否已插好。现有的串口：%2。</translation>
    </message>
    <message id="297">
        <source>The serial device %1 does not exist, and no serial port is present at all. Plug in the programming cable, then try again.</source>
        <translation>串口设备 %1 不存在，本机也没有任何串口。请插好连接线后重试。</translation>
    </message>
    <message id="298">
        <source>You have no permission to use the serial device %1: it belongs to the group “%2”, and your user %3 is not in it. Add yourself with the command

sudo usermod -aG %2 %3

then log out and log in again: the group takes effect only in a new login.</source>
        <translation>没有使用串口设备 %1 的权限：该设备属于“%2”组，而当前用户 %3 不在该组中。请用以下命令将用户加入该组：

sudo usermod -aG %2 %3

然后注销并重新登录（加入的组要在重新登录后才生效）。</translation>
    </message>
    <message id="299">
        <source>Your user %3 is in the group “%2” that may use the serial device %1, but this login began before you were added to it. Log out and log in again (or restart the computer), then try again.</source>
        <translation>当前用户 %3 已加入可以使用串口设备 %1 的“%2”组，但本次登录是在加入之前开始的。请注销并重新登录（或重启电脑）后重试。</translation>
    </message>
    <message id="300">
        <source>The serial device %1 does not let your user read and write it (its permissions are %2), and joining its group would not help. Ask the administrator of this computer to give your user access to it, then plug the programming cable in again.</source>
        <translation>串口设备 %1 不允许当前用户读写（其权限为 %2），加入它所属的组也无济于事。请让本机管理员为当前用户开放该设备的访问权限，然后重新插上连接线。</translation>
    </message>
    <message id="301">
        <source>The serial device %1 is in use by %2. Close the program holding it, then try again.</source>
        <translation>串口设备 %1 正被%2占用。请关闭占用它的程序后重试。</translation>
    </message>
    <message id="302">
        <source>The serial device %1 is in use by “%2” (process %3) of the system service %4, which takes the programming cable as soon as it is plugged in, as braille display services do. Stop it with

sudo systemctl stop %4

and, if you do not use it, keep it from starting again with “sudo systemctl disable %4”. Then plug the programming cable in again.</source>
        <translation>串口设备 %1 正被系统服务 %4 的“%2”（进程 %3）占用。这类服务会在连接线插上后立即占用串口（盲文显示器服务就是如此）。请用以下命令停止该服务：

sudo systemctl stop %4

如果不使用该服务，可用“sudo systemctl disable %4”禁止它再次启动。然后重新插上连接线。</translation>
    </message>
    <message id="303">
        <source>The serial device %1 is in use by another program, which your user cannot see: it may be a system service, such as a braille display service that takes the programming cable as soon as it is plugged in. The command “sudo fuser -v %1” names it; close that program or stop the service, then try again.</source>
        <translation>串口设备 %1 正被另一个程序占用，当前用户无法查看是哪个程序：可能是系统服务，例如连接线一插上就占用串口的盲文显示器服务。用命令“sudo fuser -v %1”可以查出该程序；请关闭该程序或停止该服务后重试。</translation>
    </message>
    <message id="304">
        <source>&amp;Test connection...</source>
        <translation>测试连接(&amp;T)...</translation>
    </message>
    <message id="305">
        <source>%1: the radio answered the handshake and was told to leave programming mode again. The connection works.</source>
        <translation>%1：对讲机已响应握手，程序已发送退出编程模式的命令。连接正常。</translation>
    </message>
    <message id="306">
        <source>%1: the port opened, but the radio did not answer the handshake. Check that the radio is switched on and that the programming cable is plugged firmly into the radio and the computer.</source>
        <translation>%1：端口已打开，但对讲机没有响应握手。请检查对讲机是否已开机，以及连接线两端是否已分别插紧对讲机和电脑。</translation>
    </message>
    <message id="307">
        <source>%1: the radio answered the handshake, but the end command could not be sent: %2</source>
        <translation>%1：对讲机已响应握手，但无法发送结束命令：%2。</translation>
    </message>
    <message id="308">
        <source>not plugged in</source>
        <translation>未插入</translation>
    </message>
    <message id="309">
        <source>Use for COM%1:</source>
        <translation>为 COM%1 选择串口：</translation>
    </message>
    <message id="310">
        <source>No serial port is present.</source>
        <translation>本机没有任何串口。</translation>
    </message>
    <message id="311">
        <source>you may open it</source>
        <translation>可以打开</translation>
    </message>
    <message id="312">
        <source>no permission</source>
        <translation>没有权限</translation>
    </message>
    <message id="313">
        <source>in use by %1</source>
        <translation>正被%1占用</translation>
    </message>
    <message id="314">
        <source>Lists the serial ports present: device, stable name, description, USB ids,
and whether you may open it. Exits 0 also when there is none.</source>
        <translation>列出本机现有的串口：设备、by-id 名称、说明、USB 标识，
以及当前用户能否打开。没有串口时退出状态也为 0。</translation>
    </message>
    <message id="315">
        <source>Tests the connection: opens the port, sends the handshake and its
acknowledge as a read begins, then the end command, and says whether
the radio answered.</source>
        <translation>测试连接：打开端口，发送读频开始时的握手和确认，
再发送结束命令，然后报告对讲机是否应答。</translation>
    </message>
    <message id="316">
        <source>demo radio</source>
        <translation>虚拟对讲机</translation>
    </message>
    <message id="317">
        <source>“%1” (process %2)</source>
        <translation>“%1”（进程 %2）</translation>
    </message>
    <message id="318">
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message id="319">
        <source>%1: succeeded in %2 s, backup: %3</source>
        <translation>%1：写频成功，用时 %2 秒，备份：%3。</translation>
    </message>
    <message id="320">
        <source>succeeded</source>
        <translation>成功</translation>
    </message>
    <message id="321">
        <source>none</source>
        <translation>无</translation>
    </message>
    <message id="322">
        <source>failed on %1</source>
        <translation>以下端口写频失败：%1。</translation>
    </message>
    <message id="323">
        <source>stopped; finished radios: %1</source>
        <translation>已停止；已完成的端口：%1。</translation>
    </message>
    <message id="324">
        <source>no serial port found</source>
        <translation>未找到任何串口。</translation>
    </message>
    <message id="325">
        <source>Program se&amp;veral radios...</source>
        <translation>批量写频(&amp;V)...</translation>
    </message>
    <message id="326">
        <source>Program several radios</source>
        <translation>批量写频</translation>
    </message>
    <message id="327">
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message id="328">
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message id="329">
        <source>Phase</source>
        <translation>阶段</translation>
    </message>
    <message id="330">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="331">
        <source>Write to all checked</source>
        <translation>向所有勾选的端口写频</translation>
    </message>
    <message id="332">
        <source>Production line: on each port, one radio after another</source>
        <translation>流水线模式：每个端口逐台连续写频</translation>
    </message>
    <message id="333">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="334">
        <source>Waiting for a radio</source>
        <translation>正在等待对讲机</translation>
    </message>
    <message id="335">
        <source>Done, connect the next radio</source>
        <translation>完成，请换接下一台对讲机</translation>
    </message>
    <message id="336">
        <source>Radios programmed: %1, failed: %2</source>
        <translation>已写频 %1 台，失败 %2 台</translation>
    </message>
    <message id="337">
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message id="338">
        <source>Check at least one port.</source>
        <translation>请至少勾选一个端口。</translation>
    </message>
    <message id="339">
        <source>%1: failed after %2 s, backup: %3. %4</source>
        <translation>%1：写频失败，用时 %2 秒，备份：%3。%4</translation>
    </message>
    <message id="340">
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="341">
        <source>The settings file could not be read. Vantrel starts with its default settings and leaves the file as it is.</source>
        <translation>无法读取设置文件。程序将以默认设置启动，且不会改动该文件。</translation>
    </message>
    <message id="342">
        <source>batch log: %1</source>
        <translation>批量写频记录：%1</translation>
    </message>
    <message id="343">
        <source>%1 is not a radio image saved by Vantrel, or it is damaged.</source>
        <translation>%1 不是 Vantrel 保存的对讲机镜像文件，或已损坏。</translation>
    </message>
    <message id="344">
        <source>The radio's memory cannot be read as channels (erased or damaged). Its exact bytes were kept in %1. Write anyway?</source>
        <translation>对讲机存储器中的内容无法识别为信道数据（可能已被擦除或已损坏），存储器中的全部字节已原样保存到 %1。仍要写频吗？</translation>
    </message>
    <message id="345">
        <source>The radio's memory cannot be read as channels (erased or damaged). Its exact bytes were kept in %1.</source>
        <translation>对讲机存储器中的内容无法识别为信道数据（可能已被擦除或已损坏），存储器中的全部字节已原样保存到 %1。</translation>
    </message>
    <message id="346">
        <source>The backup could not be saved in the folder %1, so nothing was written to the radio. Choose another folder with --backup-dir DIR, or write without a backup with --no-backup.</source>
        <translation>无法在文件夹 %1 中保存备份，因此没有向对讲机写入任何数据。请用 --backup-dir DIR 指定其他文件夹，或用 --no-backup 不备份直接写频。</translation>
    </message>
    <message id="347">
        <source>Writes a backup back to the radio exactly as it was taken (its .img file, or
the one beside the .qcf given), then reads the radio back to check it.</source>
        <translation>将备份原样写回对讲机（使用备份的 .img 文件，或与所给 .qcf
文件位于同一目录的镜像文件），然后回读对讲机并校验。</translation>
    </message>
    <message id="348">
        <source>%1 has no exact image beside it (%2). Open it and write it like any codeplug file.</source>
        <translation>%1 所在目录中没有对应的镜像文件（%2）。请打开该文件，按普通频率文件写频。</translation>
    </message>
    <message id="349">
        <source>The check after the restore failed: the block at %1 holds %2, the backup %3.</source>
        <translation>恢复后的校验失败：地址 %1 的数据块为 %2，备份中为 %3。</translation>
    </message>
    <message id="350">
        <source>%1 written back to %2 and checked (%3 s)</source>
        <translation>%1 已通过 %2 写回对讲机，并校验通过（用时 %3 秒）。</translation>
    </message>
    <message id="351">
        <source>%1: the radio answered the handshake but did not acknowledge it, so it can be neither read nor written. Switch the radio off and on again and check the programming cable.</source>
        <translation>%1：对讲机响应了握手，但未发送确认，因此无法读频或写频。请将对讲机关机后重新开机，并检查连接线。</translation>
    </message>
    <message id="352">
        <source>The serial device %1 is in use by “%2” (process %3) of the user %4. Close that program, or ask its user to, then try again.</source>
        <translation>串口设备 %1 正被用户 %4 的“%2”（进程 %3）占用。请关闭该程序，或请该用户关闭它，然后重试。</translation>
    </message>
    <message id="353">
        <source>%1: interrupted by Ctrl+C; nothing more was sent and the port is closed</source>
        <translation>%1：已按 Ctrl+C 中止，之后未再发送任何数据，端口已关闭。</translation>
    </message>
    <message id="354">
        <source>Usage: vantrel-cli %1 %2

%3</source>
        <translation>用法：vantrel-cli %1 %2

%3</translation>
    </message>
    <message id="355">
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message id="356">
        <source>Writes %1 (model %2, %3 of 16 channels) to every checked port.</source>
        <translation>将 %1 写入每个勾选的端口（型号：%2；已用信道：%3/16）。</translation>
    </message>
    <message id="357">
        <source>the windows' data</source>
        <translation>窗口中的数据</translation>
    </message>
    <message id="358">
        <source>%1 with its unsaved changes</source>
        <translation>%1 及其未保存的修改</translation>
    </message>
    <message id="359">
        <source>not selected</source>
        <translation>未选择</translation>
    </message>
    <message id="360">
        <source>Port did not open</source>
        <translation>端口无法打开</translation>
    </message>
    <message id="361">
        <source>Failed while backing up</source>
        <translation>备份时失败</translation>
    </message>
    <message id="362">
        <source>Failed while writing</source>
        <translation>写频时失败</translation>
    </message>
    <message id="363">
        <source>Failed while checking</source>
        <translation>校验时失败</translation>
    </message>
    <message id="364">
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message id="365">
        <source>Testing the connection on %1…</source>
        <translation>正在测试 %1 的连接……</translation>
    </message>
    <message id="366">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="367">
        <source>Written and checked: the radio holds what was written.</source>
        <translation>写频完成并已校验：对讲机中的数据与写入的一致。</translation>
    </message>
    <message id="368">
        <source>Written back and checked: the radio holds the backup again.</source>
        <translation>已写回并校验：对讲机已恢复为备份中的数据。</translation>
    </message>
    <message id="369">
        <source>Write the backup back</source>
        <translation>写回备份</translation>
    </message>
    <message id="370">
        <source>Show the backup</source>
        <translation>显示备份</translation>
    </message>
    <message id="371">
        <source>Stop now? The radio will be left partly written.</source>
        <translation>确定现在停止吗？停止后对讲机中将只有部分新数据。</translation>
    </message>
    <message id="372">
        <source>The write completed: every block was written and acknowledged by the radio. The check that reads the radio back was not finished.</source>
        <translation>写频已完成：每个数据块均已写入并得到对讲机确认。回读校验未完成。</translation>
    </message>
    <message id="373">
        <source>Write to radio</source>
        <translation>写频</translation>
    </message>
    <message id="374">
        <source>Usage: vantrel [options] [FILE.qcf]
Programs the radio over its cable; FILE.qcf is opened at start.

Options:
</source>
        <translation>用法：vantrel [选项] [FILE.qcf]
通过连接线读写对讲机；启动时打开指定的 FILE.qcf。

选项：
</translation>
    </message>
    <message id="375">
        <source>Keep the settings file (myini.ini) in DIR.</source>
        <translation>将设置文件（myini.ini）保存在 DIR 中。</translation>
    </message>
    <message id="376">
        <source>Start in this language: chinese or english.</source>
        <translation>以指定语言启动：chinese 或 english。</translation>
    </message>
    <message id="377">
        <source>Use a simulated radio instead of a cable.</source>
        <translation>用虚拟对讲机代替连接线。</translation>
    </message>
    <message id="378">
        <source>Enable the power adjustment (dealers).</source>
        <translation>启用功率调整（供经销商使用）。</translation>
    </message>
    <message id="379">
        <source>Show this help and end.</source>
        <translation>显示本帮助后退出。</translation>
    </message>
    <message id="380">
        <source>Show the version and end.</source>
        <translation>显示版本号后退出。</translation>
    </message>
    <message id="381">
        <source>Channel %1, %2 was left as it was: %3</source>
        <translation>信道 %1 的%2保持不变：%3。</translation>
    </message>
    <message id="382">
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message id="383">
        <source>Recen&amp;t files</source>
        <translation>最近使用的文件(&amp;T)</translation>
    </message>
    <message id="384">
        <source>The file %1 is not there any more (moved, renamed or deleted). It has been removed from the recent files.</source>
        <translation>文件 %1 已不存在（可能已被移动、改名或删除），已从最近使用的文件列表中移除。</translation>
    </message>
    <message id="385">
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message id="386">
        <source>missing</source>
        <translation>不存在</translation>
    </message>
    <message id="387">
        <source>symlink loop</source>
        <translation>符号链接循环</translation>
    </message>
    <message id="388">
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1。</translation>
    </message>
    <message id="389">
        <source>Channels</source>
        <translation>信道表</translation>
    </message>
    <message id="390">
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message id="391">
        <source>Channel %1, %2</source>
        <translation>信道 %1 的%2</translation>
    </message>
    <message id="392">
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message id="393">
        <source>mode %1; the radio is FM only</source>
        <translation>模式为 %1，对讲机只支持 FM</translation>
    </message>
    <message id="394">
        <source>offset %1 with duplex %2 read as %3 MHz</source>
        <translation>双工方式为“%2”时，频差 %1 按 %3 MHz 读取</translation>
    </message>
    <message id="395">
        <source>location %1: %2 (line %3)</source>
        <translation>位置 %1：%2（第 %3 行）。</translation>
    </message>
    <message id="396">
        <source>No row of the file can be imported.</source>
        <translation>文件中没有可以导入的行。</translation>
    </message>
    <message id="397">
        <source>'%1' is not a list of locations such as 1-5,12,58</source>
        <translation>“%1”不是有效的位置列表（如 1-5,12,58）。</translation>
    </message>
    <message id="398">
        <source>location %1 is not in the file</source>
        <translation>文件中没有位置 %1。</translation>
    </message>
    <message id="399">
        <source>location %1 is named twice in the list</source>
        <translation>位置 %1 在列表中重复出现。</translation>
    </message>
    <message id="400">
        <source>the list names %1 locations; the radio holds 16 channels</source>
        <translation>列表中有 %1 个位置，而对讲机只有 16 个信道。</translation>
    </message>
    <message id="401">
        <source>Import channels from CSV</source>
        <translation>从 CSV 文件导入信道</translation>
    </message>
    <message id="402">
        <source>Tick the rows to import, at most 16. The Channel column shows where each ticked row lands; greyed rows cannot be imported.</source>
        <translation>勾选要导入的行，最多 16 行。“信道”列显示每个勾选的行将放入哪个信道；灰色的行无法导入。</translation>
    </message>
    <message id="403">
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message id="404">
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message id="405">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="406">
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message id="407">
        <source>Duplex and offset</source>
        <translation>双工方式与频差</translation>
    </message>
    <message id="408">
        <source>Tones</source>
        <translation>亚音</translation>
    </message>
    <message id="409">
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message id="410">
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message id="411">
        <source>Rows of the file</source>
        <translation>文件中的行</translation>
    </message>
    <message id="412">
        <source>%1 of 16 channels ticked.</source>
        <translation>16 个信道中已勾选 %1 个。</translation>
    </message>
    <message id="413">
        <source>The radio holds 16 channels: untick a row before ticking another.</source>
        <translation>对讲机只有 16 个信道：请先取消勾选一行，再勾选其他行。</translation>
    </message>
    <message id="414">
        <source>ticked, lands on channel %1</source>
        <translation>已勾选，将放入信道 %1</translation>
    </message>
    <message id="415">
        <source>not ticked</source>
        <translation>未勾选</translation>
    </message>
    <message id="416">
        <source>cannot be imported: %1</source>
        <translation>无法导入：%1</translation>
    </message>
    <message id="417">
        <source>location %1, %2, %3 MHz, mode %4: %5</source>
        <translation>位置 %1，%2，%3 MHz，模式 %4：%5</translation>
    </message>
    <message id="418">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="419">
        <source>No row is ticked: tick the rows to import, or cancel.</source>
        <translation>没有勾选任何行：请勾选要导入的行，或者取消。</translation>
    </message>
    <message id="420">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="421">
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message id="422">
        <source>COM%1: %2</source>
        <translation>COM%1：%2</translation>
    </message>
</context>
</TS>
