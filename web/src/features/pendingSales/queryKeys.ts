import { keyFamily } from '../../platform/query/keyFamily.ts'

export const deviceQueueKeys = keyFamily('pending-sales-device')
export const serverQueueKeys = keyFamily('pending-sales-server')
