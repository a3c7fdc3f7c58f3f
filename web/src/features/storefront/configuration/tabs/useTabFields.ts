import { useState } from 'react'
import type { BrisklaneConfig } from '../configDocument.ts'

// A tab's own fields of the document, edited until the tab saves them.
export function useTabFields<K extends keyof BrisklaneConfig>(document: BrisklaneConfig, keys: readonly K[]) {
  const [fields, setFields] = useState<Pick<BrisklaneConfig, K>>(() => Object.fromEntries(keys.map((key) => [key, document[key]])) as Pick<BrisklaneConfig, K>)
  const set = <F extends K>(key: F, value: BrisklaneConfig[F]): void => {
    setFields((current) => ({ ...current, [key]: value }))
  }
  return { fields, set }
}
