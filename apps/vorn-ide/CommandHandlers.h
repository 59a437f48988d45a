// The handlers of the command table, by area. Each raises ScriptError for input that names
// nothing or does not fit.
#pragma once

#include "Commands.h"

namespace vornide {

// Time and input.
void Wait(Session& session, const Args& args);
void Pump(Session& session, const Args& args);
void Queue(Session& session, const Args& args);
void Repeat(Session& session, const Args& args);

// Package and IDE lifetime; the IDE as a person works in it.
void Load(Session& session, const Args& args);
void Unload(Session& session, const Args& args);
void Terminate(Session& session, const Args& args);
void Quit(Session& session, const Args& args);
void IdePage(Session& session, const Args& args);
void IdeTool(Session& session, const Args& args);
void IdeSelector(Session& session, const Args& args);
void Fault(Session& session, const Args& args);
void Designer(Session& session, const Args& args);
void Drop(Session& session, const Args& args);
void Install(Session& session, const Args& args);
void Uninstall(Session& session, const Args& args);
void Compile(Session& session, const Args& args);
void CompileBegin(Session& session, const Args& args);
void CompileEnd(Session& session, const Args& args);
void FileNotify(Session& session, const Args& args);
void NotifyRaw(Session& session, const Args& args);

// The palette window.
void View(Session& session, const Args& args);
void Close(Session& session, const Args& args);
void Dock(Session& session, const Args& args);
void Float(Session& session, const Args& args);
void Resize(Session& session, const Args& args);
void Click(Session& session, const Args& args);
void Release(Session& session, const Args& args);
void Hover(Session& session, const Args& args);
void SelectPage(Session& session, const Args& args);
void Dropdown(Session& session, const Args& args);
void Menu(Session& session, const Args& args);

// The open dialog.
void Type(Session& session, const Args& args);
void Key(Session& session, const Args& args);
void Select(Session& session, const Args& args);
void Pick(Session& session, const Args& args);
void Tab(Session& session, const Args& args);
void CloseBox(Session& session, const Args& args);

// Observation.
void State(Session& session, const Args& args);
void Expect(Session& session, const Args& args);
void Show(Session& session, const Args& args);
void Ini(Session& session, const Args& args);
void ExpectIni(Session& session, const Args& args);
void EditIni(Session& session, const Args& args);
void RemoveIni(Session& session, const Args& args);
void IniFolder(Session& session, const Args& args);
void Log(Session& session, const Args& args);
void LogMark(Session& session, const Args& args);
void ExpectLog(Session& session, const Args& args);
void ViewerLog(Session& session, const Args& args);
void ExpectViewer(Session& session, const Args& args);
void Echo(Session& session, const Args& args);
void Snapshot(Session& session, const Args& args);
void Help(Session& session, const Args& args);

} // namespace vornide
