import { keyFamily } from '../../platform/query/keyFamily.ts'

export const deviceKeys = keyFamily('devices')
