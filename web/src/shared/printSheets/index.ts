export { NoCompanyName, SheetCredit, sheetCompany, sheetHtml, type Sheet, type SheetCell, type SheetColumn, type SheetLayout, type SheetTable } from './sheetDocument.ts'
export { printSheet, PrintStartDelayMs, SheetPrintTexts } from './printSheet.ts'
export { useSheetPrint } from './useSheetPrint.ts'
