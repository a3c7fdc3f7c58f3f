import { keyFamily } from '../../../platform/query/keyFamily.ts'

export const refundKeys = keyFamily('refunds')
