import { useState } from 'react'
import type { BillLine } from './billRequest.ts'

const sameQuote = (first: BillLine, second: BillLine): boolean =>
  first.itemId === second.itemId && first.typeId === second.typeId && first.quantity === second.quantity && first.price === second.price

// The charges chosen for the bill, kept by id with each line as it was quoted
// when chosen, so that a choice made on one page stays while another is shown.
export function useChosenCharges() {
  const [chosen, setChosen] = useState<ReadonlyMap<number, BillLine>>(new Map())
  return {
    lines: [...chosen.values()],
    ids: new Set(chosen.keys()) as ReadonlySet<number>,
    toggle: ({ id, itemId, typeId, quantity, price }: BillLine) => {
      setChosen((before) => {
        const after = new Map(before)
        if (!after.delete(id)) after.set(id, { id, itemId, typeId, quantity, price })
        return after
      })
    },
    clear: () => { setChosen(new Map()) },
    // Chosen charges whose quote reads differently on the page now shown: the
    // bill would no longer say what is on the screen, so they are chosen again first.
    changedOn: (rows: readonly BillLine[]): number[] =>
      rows.filter((row) => chosen.has(row.id) && !sameQuote(chosen.get(row.id) as BillLine, row)).map((row) => row.id),
  }
}
