import { useEffect, useRef, useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import type { WaybillRecipient } from '../../../shared/printing/waybill/waybillDocument.ts'
import { printWaybill } from '../../../shared/printing/waybill/waybillPrint.ts'

interface WaybillPrintProps {
  receipt: ReceiptData
  recipient: WaybillRecipient
  config: Record<string, unknown>
  receiptFormat: string
  // Printed once by itself when the receipt prints by itself.
  auto: boolean
}

// "Print Waybill" in the completed sale, with what became of the last print.
export function WaybillPrint({ receipt, recipient, config, receiptFormat, auto }: WaybillPrintProps) {
  const [printing, setPrinting] = useState(false)
  const [outcome, setOutcome] = useState<{ ok: true } | { ok: false; message: string } | null>(null)
  const started = useRef(false)

  const print = async (): Promise<void> => {
    setPrinting(true)
    const failure = await printWaybill(receipt, recipient, config, receiptFormat)
    setOutcome(failure === null ? { ok: true } : { ok: false, message: failure })
    setPrinting(false)
  }

  useEffect(() => {
    if (!auto || started.current) return
    // After the receipt, which prints on the next turn.
    const timer = setTimeout(() => {
      started.current = true
      void print()
    }, 0)
    return () => {
      clearTimeout(timer)
    }
  })

  return (
    <div className="waybill-print">
      <Button busy={printing} busyText="Printing…" onClick={() => void print()}>
        Print Waybill
      </Button>
      {outcome?.ok === true && <Alert tone="success">Waybill printed.</Alert>}
      {outcome?.ok === false && <Alert tone="warning">{outcome.message}</Alert>}
    </div>
  )
}
