import { keyFamily } from '../../platform/query/keyFamily.ts'

export const hotelKeys = keyFamily('hotel')
