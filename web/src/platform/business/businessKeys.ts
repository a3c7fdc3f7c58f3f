import { keyFamily } from '../query/keyFamily.ts'

export const businessKeys = keyFamily('business')
