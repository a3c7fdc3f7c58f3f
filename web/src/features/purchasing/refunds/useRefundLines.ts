import { useState } from 'react'
import { newLine, refundAll, type RefundLine, type RefundReason, type RefundRow } from './refundLines.ts'

// What the refund under way holds: its source, its lines and the quantities as typed.
export function useRefundLines() {
  const [supplierId, setSupplierId] = useState<number | null>(null)
  const [supplyId, setSupplyId] = useState<number | null>(null)
  const [lines, setLines] = useState<RefundLine[]>([])
  const [typed, setTyped] = useState<ReadonlyMap<string, string>>(new Map())
  const [sharedReason, setSharedReason] = useState(false)

  const replace = (line: RefundLine, change: Partial<RefundLine>) => {
    setLines((held) => held.map((entry) => (entry.id === line.id ? { ...entry, ...change } : entry)))
  }
  const clear = () => {
    setLines([])
    setTyped(new Map())
    setSharedReason(false)
  }

  return {
    supplierId,
    supplyId,
    lines,
    typed,
    sharedReason,
    choose: (choice: { supplierId: number | null; supplyId: number | null }) => {
      setSupplierId(choice.supplierId)
      setSupplyId(choice.supplyId)
      clear()
    },
    add: (row: RefundRow) => {
      setLines((held) => (held.some((line) => line.id === row.id) ? held : [...held, newLine(row)]))
    },
    quantity: (line: RefundLine, text: string) => {
      setTyped((held) => new Map(held).set(line.id, text))
      replace(line, { returnQuantity: text.trim() === '' ? 0 : Number(text) })
    },
    change: replace,
    remove: (line: RefundLine) => {
      setLines((held) => held.filter((entry) => entry.id !== line.id))
    },
    refundAll: (rows: readonly RefundRow[], reason: RefundReason, remarks: string) => {
      setLines(refundAll(rows, reason, remarks))
      setTyped(new Map())
      setSharedReason(true)
    },
    clear,
  }
}

export type RefundLines = ReturnType<typeof useRefundLines>
