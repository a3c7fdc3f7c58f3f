import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { CustomTagService } from './customTagService.ts'
import { ProductService } from './productService.ts'
import { classificationKeys, expenseCategoryKeys, tagKeys } from './queryKeys.ts'
import { tagsWithItems } from './tagRecords.ts'

const Minute = 60_000

// The product attributes (custom tags of type 0).
export function useAttributeTags() {
  return useQuery({ queryKey: tagKeys.list({ type: 0 }), queryFn: () => CustomTagService.getTags(0), staleTime: 2 * Minute, gcTime: 10 * Minute })
}

// The attributes that have items, each with its items.
export function useTagChoices() {
  const tags = useAttributeTags()
  const items = useQuery({ queryKey: tagKeys.items(), queryFn: CustomTagService.getAllItems, staleTime: 2 * Minute, gcTime: 10 * Minute })
  return { tags: tagsWithItems(tags.data ?? [], items.data ?? []), isLoading: tags.isLoading || items.isLoading }
}

export function useExpenseCategories() {
  return useQuery({ queryKey: expenseCategoryKeys.lists(), queryFn: ProductService.getExpenseCategories, staleTime: 5 * Minute })
}

// Creating a category or a manufacturer from a form's choice; the list is
// refetched so the new entry can be selected at once.
export function useCreateClassification() {
  const client = useQueryClient()
  return {
    category: useMutation({
      mutationFn: ({ description, departmentId }: { description: string; departmentId: number }) => ProductService.createCategory(description, departmentId),
      onSuccess: () => client.invalidateQueries({ queryKey: classificationKeys.of('categories') }),
    }),
    manufacturer: useMutation({
      mutationFn: (name: string) => ProductService.createManufacturer(name),
      onSuccess: () => client.invalidateQueries({ queryKey: classificationKeys.of('manufacturers') }),
    }),
  }
}
