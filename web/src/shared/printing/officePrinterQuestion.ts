import type { PrinterList } from './printerInventory.ts'

// A page-size document with no office printer set waits for the user to say
// which printer it goes to, rather than leaving it to the system's default,
// which on a till is the receipt roll. The shell shows the question; with
// nothing showing it the answer is "none".
export interface OfficePrinterAsk {
  printers: PrinterList['printers']
  answer: (printerName: string | null) => void
}

type Listener = (ask: OfficePrinterAsk | null) => void

let current: OfficePrinterAsk | null = null
const listeners = new Set<Listener>()

const show = (ask: OfficePrinterAsk | null): void => {
  current = ask
  for (const listener of listeners) listener(ask)
}

export const OfficePrinterQuestion = {
  ask(printers: PrinterList['printers']): Promise<string | null> {
    if (listeners.size === 0 || printers.length === 0) return Promise.resolve(null)
    return new Promise((resolve) => {
      const ask: OfficePrinterAsk = {
        printers,
        answer: (printerName) => {
          if (current === ask) show(null)
          resolve(printerName)
        },
      }
      current?.answer(null)
      show(ask)
    })
  },

  subscribe(listener: Listener): () => void {
    listeners.add(listener)
    listener(current)
    return () => listeners.delete(listener)
  },
}
