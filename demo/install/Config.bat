C:
cd "C:\Program Files\Ostrevel Qelvane\"
CFS3Config.exe
