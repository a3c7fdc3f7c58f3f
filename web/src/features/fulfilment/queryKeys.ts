import { keyFamily } from '../../platform/query/keyFamily.ts'

export const fulfilmentKeys = keyFamily('fulfilment')
