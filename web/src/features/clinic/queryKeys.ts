import { keyFamily } from '../../platform/query/keyFamily.ts'

export const clinicKeys = keyFamily('clinic')
