import { useQuery } from '@tanstack/react-query'
import { automaticDiscountPresetKeys } from '../../queryKeys.ts'
import { DiscountService } from '../discountService.ts'
import { readPresets } from './presetModel.ts'

export function usePresets() {
  return useQuery({
    queryKey: automaticDiscountPresetKeys.lists(),
    queryFn: async () => readPresets(await DiscountService.getAutomaticDiscountPromotions()),
  })
}
