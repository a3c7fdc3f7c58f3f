import { keyFamily } from '../../platform/query/keyFamily.ts'

// The business's stores; the selling screens list the shops among them.
export const storeKeys = keyFamily('stores')
