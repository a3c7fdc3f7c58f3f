import { useCallback, useRef, useState } from 'react'
import { showToast } from '../../kit/toastStore.ts'
import { printSheet } from './printSheet.ts'
import type { Sheet, SheetLayout } from './sheetDocument.ts'

// One sheet at a time: a press while a print runs is ignored, so a double
// press never prints twice. A print that did not complete says why.
export function useSheetPrint() {
  const running = useRef(false)
  const [busy, setBusy] = useState(false)
  const print = useCallback(async (sheet: Sheet | readonly Sheet[], layout: SheetLayout) => {
    if (running.current) return
    running.current = true
    setBusy(true)
    try {
      const problem = await printSheet(sheet, layout)
      if (problem !== null) showToast(problem, 'error')
    } finally {
      running.current = false
      setBusy(false)
    }
  }, [])
  return { busy, print }
}
