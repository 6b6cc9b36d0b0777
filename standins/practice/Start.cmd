@echo off
rem Starts the terminal with the practice gateway. Both end when the terminal is closed.
"%~dp0Practice.exe"
if errorlevel 1 pause
