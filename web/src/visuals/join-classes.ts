// Class names joined with blanks, empty ones left out. Stands in until the UI kit's joiner lands.
export function joinClasses(...names: Array<string | false | undefined>): string {
  return names.filter(Boolean).join(' ');
}
