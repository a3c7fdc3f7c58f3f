import { useState } from 'react'
import type { FulfilmentInvoice } from './fulfilmentReaders.ts'
import { printFulfilmentSheet, SheetOutcomeTexts, type FulfilmentSheet } from './fulfilmentPrint.ts'
import { FulfilmentTexts } from './fulfilmentRules.ts'

// Prints a batch or box sheet, one at a time, and says how it went. The
// invoice screen holds it, so its own actions wait for a print too.
export function useSheetPrint() {
  const [printing, setPrinting] = useState(false)
  const [message, setMessage] = useState<{ tone: 'success' | 'warning' | 'danger'; text: string } | null>(null)
  const print = async (invoice: FulfilmentInvoice, sheet: Omit<FulfilmentSheet, 'identifier'> & { identifier: string | null }): Promise<void> => {
    if (printing) return
    if (sheet.identifier === null) {
      setMessage({ tone: 'danger', text: FulfilmentTexts.noIdentifier })
      return
    }
    setPrinting(true)
    setMessage(null)
    const outcome = await printFulfilmentSheet(invoice, { ...sheet, identifier: sheet.identifier })
    setPrinting(false)
    setMessage({ tone: outcome === 'printed' ? 'success' : outcome === 'outcome-unknown' ? 'warning' : 'danger', text: SheetOutcomeTexts[outcome] })
  }
  return { printing, message, print }
}
