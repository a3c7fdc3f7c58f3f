import { useState } from 'react'

// What is typed per line; a new generation (a reloaded invoice) starts empty.
export function useLineEntries(generation: number) {
  const [entries, setEntries] = useState<{ generation: number; values: Readonly<Record<string, string>> }>({ generation, values: {} })
  const values = entries.generation === generation ? entries.values : {}
  const set = (lineId: string | number, value: string): void => {
    setEntries({ generation, values: { ...values, [String(lineId)]: value } })
  }
  const clear = (lineId: string | number): void => {
    set(lineId, '')
  }
  return { value: (lineId: string | number): string => values[String(lineId)] ?? '', set, clear }
}
